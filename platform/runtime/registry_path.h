#pragma once
#include "text.h"

// A registry path split at its last "\" (double-byte aware): the key before it and the value
// name after it; "" names the key's default value. A path without "\" is all value name.
struct RegistryPath {
  Text key;
  Text value_name;
};
RegistryPath split_registry_path(std::string_view path);
