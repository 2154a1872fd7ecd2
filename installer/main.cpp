#include <windows.h>

#include "installer/handler_table.h"
#include "platform/runtime/process.h"
#include "platform/runtime/runtime_start.h"
#include "ui/description_format/stored_window.h"
#include "ui/installer_window.h"
#include "ui/window_numbers.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (!runtime_start()) return -1;
  {
    LoadedDescription loaded = load_stored_window(installer_window_block(), kMainWindow);
    InstallerWindow window(loaded, installer_handler);
    if (!window.load()) report_window_not_loaded();
    window.run();
  }
  quit_program(0);
}
