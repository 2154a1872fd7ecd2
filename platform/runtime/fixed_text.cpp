/*
 * Builds text in FixedText's own array: append copies whole characters, as char_length_at measures
 * them, until one would pass kCapacity; append_number formats into a stack buffer, then goes
 * through append.
 */
#include "fixed_text.h"

#include <charconv>
#include <cstring>
#include <limits>

#include "text.h"

namespace {
// Every digit of the longest 64-bit number and its sign.
constexpr std::size_t kNumberChars = std::numeric_limits<std::int64_t>::digits10 + 2;
}  // namespace

FixedText& FixedText::append(std::string_view part) {
  for (std::size_t i = 0; i < part.size() && !cut_;) {
    std::size_t length = char_length_at(part, i);
    // With size_ at 127, a two-byte character makes 129 > 128, so it is dropped whole and cut_
    // stops later appends.
    cut_ = size_ + length > kCapacity;
    if (cut_) break;
    std::memcpy(bytes_ + size_, part.data() + i, length);
    size_ += length;
    i += length;
  }
  return *this;
}

FixedText& FixedText::append_number(std::int64_t n) {
  char digits[kNumberChars];
  std::to_chars_result end = std::to_chars(digits, digits + kNumberChars, n);
  return append(std::string_view(digits, static_cast<std::size_t>(end.ptr - digits)));
}
