#include "message_box.h"

#include <windows.h>

#include "window_text.h"

namespace {

// Takes the first visible, unowned top-level window of this thread: the installer's main window.
BOOL CALLBACK take_main_window(HWND hwnd, LPARAM out) {
  if (!IsWindowVisible(hwnd) || GetWindow(hwnd, GW_OWNER)) return TRUE;
  *reinterpret_cast<HWND*>(out) = hwnd;
  return FALSE;
}

HWND thread_main_window() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), take_main_window, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

void show_error_box(const Text& text) {
  show_message_box(thread_main_window(), text, "错误", MB_OK | MB_ICONERROR);
}
