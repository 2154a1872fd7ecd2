#pragma once
// Explicit code page 936 conversions for the places where texts meet Unicode APIs (drawing,
// saving links, dialogs): never through the system's ANSI code page.
#include <string>
#include "fixed_text.h"
#include "text.h"

std::wstring wide_from_cp936(std::string_view text);
Text cp936_from_wide(std::wstring_view text);
// Whether text holds a character that code page 936 cannot keep (one that the conversion would
// replace by "?" or by a look-alike).
bool loses_characters_in_cp936(std::wstring_view text);

// A FixedText converted the same way into a buffer of its own, never on the heap either: for
// the error box that must still show when memory is gone.
class FixedWideText {
 public:
  explicit FixedWideText(const FixedText& text);
  FixedWideText(const FixedWideText&) = delete;
  FixedWideText& operator=(const FixedWideText&) = delete;

  const wchar_t* c_str() const { return units_; }

 private:
  // A byte of code page 936 gives at most one UTF-16 unit; one more for the closing zero.
  wchar_t units_[FixedText::kCapacity + 1] = {};
};
