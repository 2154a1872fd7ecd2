/*
 * On construction, records each top-level window of the calling thread with its enabled state,
 * plus the foreground and active windows, then disables the enabled ones. Destruction restores the
 * enabled states first, then the foreground window, then the active one.
 */
#include "window_states.h"

namespace {

BOOL CALLBACK collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<std::pair<HWND, bool>>*>(list)->emplace_back(
      window, IsWindowEnabled(window) != FALSE);
  return TRUE;
}

}  // namespace

ThreadWindowsDisabled::ThreadWindowsDisabled()
    : foreground_(GetForegroundWindow()), active_(GetActiveWindow()) {
  EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows_));
  for (const auto& w : windows_)
    if (w.second) EnableWindow(w.first, FALSE);
}

ThreadWindowsDisabled::~ThreadWindowsDisabled() {
  // States first: a disabled window cannot be made active.
  for (const auto& w : windows_)
    if (IsWindow(w.first)) EnableWindow(w.first, w.second ? TRUE : FALSE);
  // Windows closed while the dialog ran are skipped.
  if (foreground_ && IsWindow(foreground_)) SetForegroundWindow(foreground_);
  if (active_ && IsWindow(active_)) SetActiveWindow(active_);
}
