#include <windows.h>

#include "installer/handler_table.h"
#include "platform/runtime/fatal_error.h"
#include "platform/runtime/process.h"
#include "platform/runtime/runtime_start.h"
#include "ui/installer_window.h"
#include "ui/window_description.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (!runtime_start()) return -1;
  {
    InstallerWindow window(installer_window_description(), installer_handler);
    if (!window.load()) fatal_runtime_message("载入启动窗口失败");
    window.run();
  }
  quit_program(0);
}
