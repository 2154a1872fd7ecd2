/*
 * Writes one registry value. set_value splits the path, maps the root number to a predefined key,
 * opens or creates the key and sets the value. Each set_registry_value overload only turns its
 * argument into REG_SZ or REG_DWORD bytes for it.
 */
#include "registry.h"

#include <cmath>

#include "handles.h"
#include "registry_path.h"

namespace {

HKEY root_key(int root) {
  switch (root) {
    case 1: return HKEY_CLASSES_ROOT;
    case 2: return HKEY_CURRENT_CONFIG;
    case 3: return HKEY_CURRENT_USER;
    case 4: return HKEY_LOCAL_MACHINE;
    case 5: return HKEY_USERS;
    default: return nullptr;
  }
}

// Opens the key for writing, or creates it with every missing key above it.
RegKey open_for_writing(int root, const Text& key) {
  HKEY base = root_key(root);
  RegKey k;
  if (!base) return k;
  // Opening comes first, so an existing key is used as it is; only when that fails is the key
  // created, which also makes any missing parents.
  if (RegOpenKeyExA(base, key.c_str(), 0, KEY_WRITE, k.receive()) == ERROR_SUCCESS) return k;
  if (RegCreateKeyA(base, key.c_str(), k.receive()) == ERROR_SUCCESS) return k;
  k.reset();
  return k;
}

bool set_value(int root, const Text& path, DWORD type, const void* data, DWORD size) {
  RegistryPath p = split_registry_path(path);
  RegKey key = open_for_writing(root, p.key);
  if (!key) return false;
  return RegSetValueExA(key.get(), p.value_name.c_str(), 0, type, static_cast<const BYTE*>(data),
                        size) == ERROR_SUCCESS;
}

}  // namespace

std::uint32_t registry_dword_of(double value) {
  if (!std::isfinite(value)) return 0;
  double t = std::trunc(value);
  // Beyond about ±9.2e18 the cast to int64 would overflow, so such values give 0. Inside that
  // range the low 32 bits are kept: 4294967297.9 truncates to 4294967297 and gives 1.
  if (t >= 9.2e18 || t <= -9.2e18) return 0;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(t));
}

bool set_registry_value(int root, const Text& path, const Text& value) {
  return set_value(root, path, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

bool set_registry_value(int root, const Text& path, const char* value) {
  return set_registry_value(root, path, Text(value ? value : ""));
}

bool set_registry_value(int root, const Text& path, std::int32_t value) {
  DWORD d = static_cast<DWORD>(value);
  return set_value(root, path, REG_DWORD, &d, sizeof d);
}

bool set_registry_value(int root, const Text& path, double value) {
  DWORD d = registry_dword_of(value);
  return set_value(root, path, REG_DWORD, &d, sizeof d);
}
