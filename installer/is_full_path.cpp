// The path test of the version text: no Windows here, so it is tested on the host too.
#include "version_text.h"

bool is_full_path(const Text& text, std::optional<bool> reject_drive_root) {
  Text copy = text;
  // Each pass shortens the copy, so every run of separators ends as a single one.
  while (find_in_text(copy, "\\\\") != -1) copy = replace_in_text(copy, "\\\\", "\\");
  while (find_in_text(copy, "//") != -1) copy = replace_in_text(copy, "//", "/");

  int letter = byte_code_at(upper_ascii(left_bytes(copy, 1)), 1);
  if (letter < 65 || letter > 90) return false;
  if (find_in_text(copy, ":\\") == -1 && find_in_text(copy, ":/") == -1) return false;
  if (reject_drive_root.value_or(false) && byte_length(copy) == 3) return false;
  return true;
}
