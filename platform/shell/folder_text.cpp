#include "folder_text.h"

namespace {

// Position just after the last "\" that is a character of its own; 0 when there is none.
std::size_t after_last_backslash(std::string_view path) {
  std::size_t after = 0;
  for (std::size_t i = 0; i < path.size(); i += char_length_at(path, i))
    if (path[i] == '\\') after = i + 1;
  return after;
}

}  // namespace

Text with_trailing_backslash(std::string_view path) {
  if (!path.empty() && after_last_backslash(path) == path.size()) return Text(path);
  return join_texts(path, "\\");
}

Text link_file_path(std::string_view link_path) {
  const std::string_view name = link_path.substr(after_last_backslash(link_path));
  if (find_in_text(name, ".") > 0) return Text(link_path);
  return join_texts(link_path, ".lnk");
}
