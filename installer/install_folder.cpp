/*
 * Each path reads the folder box anew and appends a backslash and a file name, so an empty box
 * gives \kelvaro.zip. install_folder_in adds the product folder: E:\Tools gives E:\Tools\Vantiro.
 */
#include "installer/install_folder.h"

#include "platform/runtime/window_registry.h"
#include "ui/window_numbers.h"

Text read_install_folder() {
  return get_control_property(kMainWindow, ctl::编辑框1, edit::content, -1).to_text();
}

Text temporary_archive_path() { return join_texts(read_install_folder(), "\\kelvaro.zip"); }

Text installed_executable_path() { return join_texts(read_install_folder(), "\\Vantiro.exe"); }

Text uninstaller_path() { return join_texts(read_install_folder(), "\\Uninstall.exe"); }

Text quoted_command(const Text& path) { return join_texts({"\"", path, "\""}); }

Text install_folder_in(const Text& chosen) {
  return ends_with_backslash(chosen) ? join_texts(chosen, "Vantiro") : join_texts(chosen, "\\Vantiro");
}
