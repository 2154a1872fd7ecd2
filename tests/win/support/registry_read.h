#pragma once
// Registry values read back through the registry API, to check what the code under test wrote.
#include <windows.h>

#include <map>
#include <optional>
#include <string>

#include "platform/runtime/text.h"

namespace test_support {

struct RegValue {
  DWORD type = REG_NONE;
  std::string data;  // raw bytes as stored
  std::string text() const { return data.empty() ? data : data.substr(0, data.find('\0')); }
  DWORD dword() const;
  Bytes bytes() const { return Bytes(data.begin(), data.end()); }
};

// Every value of a key by name ("" the default value); nullopt when the key is missing.
std::optional<std::map<std::string, RegValue>> read_key(const char* key, HKEY root = HKEY_LOCAL_MACHINE);
// One value of a key; nullopt when the key or the value is missing.
std::optional<RegValue> read_value(const char* key, const char* name, HKEY root = HKEY_LOCAL_MACHINE);

}  // namespace test_support
