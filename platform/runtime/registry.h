#pragma once
// Registry command of the run time. Root 4 is HKEY_LOCAL_MACHINE, the only one the installer
// uses; 1 HKEY_CLASSES_ROOT, 2 HKEY_CURRENT_CONFIG, 3 HKEY_CURRENT_USER, 5 HKEY_USERS.
#include <cstdint>
#include "text.h"

// The path splits at its last "\" into key and value name ("" the default value). The key is
// opened for writing, or created with its missing parents. A text becomes REG_SZ with its zero
// byte; an integer REG_DWORD; a double REG_DWORD truncated toward zero. True when set.
bool set_registry_value(int root, const Text& path, const Text& value);
bool set_registry_value(int root, const Text& path, const char* value);
bool set_registry_value(int root, const Text& path, std::int32_t value);
bool set_registry_value(int root, const Text& path, double value);

// The double-to-DWORD rule on its own (truncation toward zero into 32 bits).
std::uint32_t registry_dword_of(double value);
