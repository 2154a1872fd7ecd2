// The window's created event, before the window is first shown: the default install folder goes
// into the folder box.
#include "installer/handlers.h"
#include "platform/runtime/files.h"
#include "platform/runtime/lifetime.h"
#include "platform/shell/shell.h"
#include "ui/window_numbers.h"

namespace {
constexpr int kDocumentsFolder = 1;
}

void on_main_window_created() {
  Text folder;
  // An installer started beside an installed copy installs into that folder.
  if (path_exists(join_texts(installer_folder(), "\\Vantiro.exe")))
    folder = installer_folder();
  else
    folder = join_texts(shell_folder(kDocumentsFolder), "Vantiro");
  set_control_property(kMainWindow, ctl::编辑框1, edit::content, -1, folder);
}
