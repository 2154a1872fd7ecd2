#include "installer/install_folder.h"

#include "installer/version_text.h"
#include "platform/runtime/controls.h"
#include "platform/runtime/files.h"
#include "ui/window_numbers.h"

Text read_install_folder() {
  return get_control_property(kMainWindow, ctl::编辑框1, edit::content, -1).to_text();
}

void make_install_folder_full() {
  const Text folder = read_install_folder();
  if (folder.empty() || is_full_path(folder)) return;
  // Where Windows cannot make the text full, nothing can be written there either, so the
  // install fails before anything is registered.
  const Text full = full_path_of(folder);
  if (!full.empty()) set_control_property(kMainWindow, ctl::编辑框1, edit::content, -1, full);
}

Text temporary_archive_path() { return join_texts(read_install_folder(), "\\kelvaro.zip"); }

Text installed_executable_path() { return join_texts(read_install_folder(), "\\Vantiro.exe"); }

Text uninstaller_path() { return join_texts(read_install_folder(), "\\Uninstall.exe"); }

Text quoted_command(const Text& path) { return join_texts({"\"", path, "\""}); }
