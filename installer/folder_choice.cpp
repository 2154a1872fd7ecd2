#include "installer/folder_choice.h"

namespace {

bool ends_in_backslash(const Text& path) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < path.size(); i += length) length = char_length_at(path, i);
  return length == 1 && same_text(right_bytes(path, 1), "\\") == 0;
}

}  // namespace

Text install_folder_in(const Text& chosen) {
  return ends_in_backslash(chosen) ? join_texts(chosen, "Vantiro") : join_texts(chosen, "\\Vantiro");
}
