#include <windows.h>

#include "installer/handlers.h"
#include "platform/runtime/fatal_error.h"
#include "platform/runtime/lifetime.h"
#include "ui/description_format/stored_window.h"
#include "ui/installer_window.h"
#include "ui/window_numbers.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
#ifdef VANTIRO_TEST_COM_APARTMENT_TAKEN
  // Test build: COM already initialised on this thread in the multithreaded apartment, so OLE
  // cannot start.
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
#endif
  if (Text failure = runtime_start(); !failure.empty()) fatal_runtime_message(failure);
  {
    LoadedDescription loaded = load_stored_window(installer_window_block(), kMainWindow);
    InstallerWindow window(loaded, installer_handler);
    if (!window.load()) report_window_not_loaded(window.load_failure());
    window.run();
  }
  quit_program(0);
}
