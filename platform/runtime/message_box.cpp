#include "message_box.h"

#include <windows.h>

#include "codepage.h"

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
  std::wstring body = wide_from_cp936(text);
  std::wstring title = wide_from_cp936("错误");
  MessageBoxW(thread_main_window(), body.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}
