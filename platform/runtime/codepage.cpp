/*
 * Converts between code page 936 bytes and UTF-16 with two calls: the first, given no buffer,
 * measures, and the second fills a buffer of that size. Empty input returns at once, because a
 * zero length makes the measuring call fail.
 */
#include "codepage.h"

#include <windows.h>

namespace {
constexpr UINT kCodePage936 = 936;
}

std::wstring wide_from_cp936(std::string_view text) {
  if (text.empty()) return {};
  int n = MultiByteToWideChar(kCodePage936, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  // When the measuring call fails, n is 0 and the result is empty.
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(kCodePage936, 0, text.data(), static_cast<int>(text.size()), w.data(), n);
  return w;
}

Text cp936_from_wide(std::wstring_view text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(kCodePage936, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                              nullptr, nullptr);
  Text t(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(kCodePage936, 0, text.data(), static_cast<int>(text.size()), t.data(), n, nullptr,
                      nullptr);
  return t;
}

bool loses_characters_in_cp936(std::wstring_view text) {
  if (text.empty()) return false;
  BOOL used_default = FALSE;
  // WC_NO_BEST_FIT_CHARS makes a look-alike count as lost: used_default is set instead of a near
  // match being taken silently.
  WideCharToMultiByte(kCodePage936, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()), nullptr,
                      0, nullptr, &used_default);
  return used_default != FALSE;
}

FixedWideText::FixedWideText(const FixedText& text) {
  std::string_view t = text.view();
  if (t.empty()) return;
  // 0 when the conversion fails: the text stays empty.
  int n = MultiByteToWideChar(kCodePage936, 0, t.data(), static_cast<int>(t.size()), units_,
                              static_cast<int>(FixedText::kCapacity));
  // n is at most kCapacity, so the zero lands inside units_, which has one more element.
  units_[n] = L'\0';
}
