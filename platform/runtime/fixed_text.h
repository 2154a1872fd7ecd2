#pragma once
// A text (code page 936) made in a buffer of its own, never on the heap: for what the run time
// must still say when memory is gone, the allocation failure box.
#include <cstddef>
#include <cstdint>
#include <string_view>

class FixedText {
 public:
  // Room for the allocation failure box's text, whose number has at most 20 characters, with
  // room to spare.
  static constexpr std::size_t kCapacity = 128;

  FixedText() = default;
  FixedText(const FixedText&) = delete;
  FixedText& operator=(const FixedText&) = delete;

  // Appends whole characters while they fit; after the first that does not, the text is cut
  // there and takes nothing more.
  FixedText& append(std::string_view part);
  // The number's decimal digits, with "-" before a negative one.
  FixedText& append_number(std::int64_t n);

  std::string_view view() const { return {bytes_, size_}; }

 private:
  char bytes_[kCapacity] = {};
  std::size_t size_ = 0;
  bool cut_ = false;
};
