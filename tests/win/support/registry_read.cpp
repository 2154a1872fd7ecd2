/*
 * Reads registry values through the ANSI API in two calls each: the first gets the size, the
 * second fills a buffer of that size, which is then trimmed to the bytes actually written.
 */
#include "registry_read.h"

#include <cstring>

#include "platform/runtime/handles.h"

namespace test_support {

// Returns 0 unless the data is exactly 4 bytes; an 8-byte value gives 0, and any 4-byte value
// converts whatever its type.
DWORD RegValue::dword() const {
  DWORD d = 0;
  if (data.size() == sizeof d) std::memcpy(&d, data.data(), sizeof d);
  return d;
}

std::optional<std::map<std::string, RegValue>> read_key(const char* key, HKEY root) {
  RegKey k;
  if (RegOpenKeyExA(root, key, 0, KEY_READ, k.receive()) != ERROR_SUCCESS) return std::nullopt;
  std::map<std::string, RegValue> values;
  // Enumerates by index and stops at the first failure of any kind, the end of the values
  // included.
  for (DWORD i = 0;; ++i) {
    char name[256];
    DWORD name_len = sizeof name, type = 0, size = 0;
    if (RegEnumValueA(k.get(), i, name, &name_len, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
    RegValue v;
    v.type = type;
    v.data.resize(size);
    // The first call replaced name_len with the name's length, so it must be reset to the buffer
    // size.
    name_len = sizeof name;
    RegEnumValueA(k.get(), i, name, &name_len, nullptr, &type, reinterpret_cast<BYTE*>(v.data.data()), &size);
    v.data.resize(size);
    // The length comes from the call, so the default value's empty name keeps the key "".
    values[std::string(name, name_len)] = v;
  }
  return values;
}

std::optional<RegValue> read_value(const char* key, const char* name, HKEY root) {
  RegKey k;
  if (RegOpenKeyExA(root, key, 0, KEY_READ, k.receive()) != ERROR_SUCCESS) return std::nullopt;
  RegValue v;
  DWORD size = 0;
  if (RegQueryValueExA(k.get(), name, nullptr, &v.type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
  v.data.resize(size);
  RegQueryValueExA(k.get(), name, nullptr, &v.type, reinterpret_cast<BYTE*>(v.data.data()), &size);
  v.data.resize(size);
  return v;
}

}  // namespace test_support
