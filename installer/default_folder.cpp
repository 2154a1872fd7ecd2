// The window's created event: the default install folder goes into the folder box before the
// window is first shown.
#include "installer/handlers.h"
#include "platform/runtime/files.h"
#include "platform/runtime/process.h"
#include "platform/shell/shell.h"
#include "ui/window_numbers.h"

void on_main_window_created() {
  Text folder;
  // An installer started beside an installed copy installs into that folder.
  if (path_exists(join_texts(installer_folder(), "\\Vantiro.exe")))
    folder = installer_folder();
  else
    folder = join_texts(shell_folder(1), "Vantiro");
  set_control_property(kMainWindow, ctl::编辑框1, edit::content, -1, folder);
}
