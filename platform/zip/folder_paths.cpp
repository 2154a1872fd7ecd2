#include "folder_paths.h"

#include <vector>

namespace {

// Byte positions of the separators in path.
std::vector<std::size_t> backslashes(std::string_view path) {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < path.size(); i += char_length_at(path, i))
    if (path[i] == '\\') at.push_back(i);
  return at;
}

}  // namespace

Text join_path(std::string_view folder, std::string_view relative) {
  if (folder.empty() || ends_with_backslash(folder)) return join_texts(folder, relative);
  return join_texts({folder, "\\", relative});
}

bool make_folders(UnpackTarget& target, const Text& folder) {
  if (target.is_folder(folder)) return true;
  // Each leading part in turn; parts that cannot be folders ("C:", "\\server") simply fail.
  for (std::size_t at : backslashes(folder)) {
    if (at == 0) continue;
    const Text part = folder.substr(0, at);
    if (!target.is_folder(part)) target.make_folder(part);
  }
  if (!target.is_folder(folder)) target.make_folder(folder);
  return target.is_folder(folder);
}
