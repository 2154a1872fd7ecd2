#pragma once
// Disables every top-level window of the calling thread while a modal shell dialog is open,
// and puts back each window's former state, the foreground and the active window afterwards.
#include <windows.h>

#include <utility>
#include <vector>

class ThreadWindowsDisabled {
 public:
  ThreadWindowsDisabled();
  ~ThreadWindowsDisabled();
  ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
  ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;

 private:
  std::vector<std::pair<HWND, bool>> windows_;  // window, was enabled
  HWND foreground_;
  HWND active_;
};
