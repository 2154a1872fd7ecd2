/*
 * Passes code page 936 texts through the wide window calls, converting to and from UTF-16.
 */
#include "window_text.h"

#include <string>

#include "codepage.h"

void set_window_text(HWND window, const Text& text) { SetWindowTextW(window, wide_from_cp936(text).c_str()); }

Text window_text(HWND window) { return cp936_from_wide(wide_window_text(window)); }

std::wstring wide_window_text(HWND window) {
  int n = GetWindowTextLengthW(window);
  // Room for the terminator GetWindowTextW writes; the resize then keeps only the count it
  // returned.
  std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
  n = GetWindowTextW(window, text.data(), n + 1);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

int show_message_box(HWND owner, const Text& text, const Text& title, UINT style) {
  return MessageBoxW(owner, wide_from_cp936(text).c_str(), wide_from_cp936(title).c_str(), style);
}
