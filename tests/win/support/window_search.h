#pragma once
// Windows found from outside, the way a user's eye finds them: a top-level window of a process
// or a child window, by what a predicate sees in it.
#include <windows.h>

#include <functional>
#include <string>

namespace test_support {

using WindowMatch = std::function<bool(HWND)>;

// The first top-level window of the process that matches.
HWND find_top_level(DWORD process, const WindowMatch& match);
// The first window below parent (at any depth) that matches.
HWND find_child(HWND parent, const WindowMatch& match);

// A window's text and class.
std::wstring window_text(HWND window);
std::wstring class_name(HWND window);

// Waits up to `seconds` for find() to give a window; nullptr when the time is up.
template <typename Find>
HWND wait_for(Find find, int seconds) {
  constexpr int kTriesPerSecond = 10;
  for (int tried = 0; tried < seconds * kTriesPerSecond; ++tried) {
    if (HWND w = find()) return w;
    Sleep(1000 / kTriesPerSecond);
  }
  return nullptr;
}

}  // namespace test_support
