#include "registry_path.h"

RegistryPath split_registry_path(std::string_view path) {
  std::size_t last = std::string_view::npos;
  for (std::size_t i = 0; i < path.size(); i += char_length_at(path, i)) {
    if (path[i] == '\\') last = i;
  }
  if (last == std::string_view::npos) return {Text(), Text(path)};
  return {Text(path.substr(0, last)), Text(path.substr(last + 1))};
}
