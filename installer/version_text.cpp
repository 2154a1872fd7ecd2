/*
 * Checks the path, falls back to the installer's own program file when it is empty, reads
 * FileVersion through read_file_version, then cuts it to major.minor unless asked not to.
 */
#include "version_text.h"

#include "major_minor.h"
#include "platform/runtime/process.h"

Text get_version_text(const std::optional<Text>& path, Text* message, std::optional<bool> major_minor_only) {
  Text copy = path.value_or(Text());
  bool cut = major_minor_only.value_or(true);

  // An empty path fails is_full_path but is let through here.
  if (!is_full_path(copy) && !copy.empty()) {
    if (message) *message = "当前文件名不符合规范";
    return Text();
  }
  // An empty path means the installer's own program file.
  if (copy.empty()) copy = join_texts({installer_folder(), "\\", installer_file_name()});

  Text version = read_file_version(copy, message);
  if (cut) version = major_minor_of(version);
  return version;
}
