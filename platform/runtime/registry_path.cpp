/*
 * Splits a registry path at its last backslash character into key and value name.
 */
#include "registry_path.h"

RegistryPath split_registry_path(std::string_view path) {
  std::size_t last = last_backslash(path);
  if (last == std::string_view::npos) return {Text(), Text(path)};
  return {Text(path.substr(0, last)), Text(path.substr(last + 1))};
}
