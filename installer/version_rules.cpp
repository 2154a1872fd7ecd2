/*
 * Checks a path's shape and cuts a version text using text functions alone; get_version_text runs
 * is_full_path before reading a file and major_minor_of on what it read.
 */
#include "installer/version_rules.h"

namespace {
constexpr std::int32_t kDriveRootBytes = 3;  // "C:\"
}

bool is_full_path(const Text& text, std::optional<bool> reject_drive_root) {
  Text copy = text;
  // Each pass shortens the copy, so every run of separators ends as a single one.
  while (find_in_text(copy, "\\\\") != -1) copy = replace_in_text(copy, "\\\\", "\\");
  while (find_in_text(copy, "//") != -1) copy = replace_in_text(copy, "//", "/");

  // Uppercasing lets "c:\x" pass as well as "C:\x".
  int letter = byte_code_at(upper_ascii(left_bytes(copy, 1)), 1);
  if (letter < 'A' || letter > 'Z') return false;
  if (find_in_text(copy, ":\\") == -1 && find_in_text(copy, ":/") == -1) return false;
  // "C:\\" has collapsed to "C:\", three bytes, so with the flag it is refused, while "C:\a" is
  // kept.
  if (reject_drive_root.value_or(false) && byte_length(copy) == kDriveRootBytes) return false;
  return true;
}

Text major_minor_of(const Text& version) {
  std::vector<Text> parts = split_by(version, ".");
  if (parts.size() != 4) return version;
  return join_texts({parts[0], ".", parts[1]});
}
