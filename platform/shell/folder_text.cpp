/*
 * Builds shell path texts: a folder path closed by one backslash, and a link file path given
 * ".lnk" when its last part has no dot.
 */
#include "folder_text.h"

Text with_trailing_backslash(std::string_view path) {
  if (ends_with_backslash(path)) return Text(path);
  return join_texts(path, "\\");
}

Text link_file_path(std::string_view link_path) {
  const std::size_t last = last_backslash(link_path);
  const std::string_view name = last == std::string_view::npos ? link_path : link_path.substr(last + 1);
  if (find_in_text(name, ".") > 0) return Text(link_path);
  return join_texts(link_path, ".lnk");
}
