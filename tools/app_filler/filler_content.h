#pragma once
// Deterministic filler that compresses about as well as an application's real data files:
// text resources (message tables), fixed-size binary records and some already-compressed blocks.
#include <cstdint>
#include <string>

class FillerContent {
 public:
  explicit FillerContent(std::uint64_t seed);
  // The next n bytes of the stream.
  std::string next(std::size_t n);

 private:
  std::uint64_t random();
  std::size_t word_index();
  void refill();
  void text_block();
  void record_block();
  void packed_block();

  std::uint64_t state_;
  std::string vocabulary_[4096];
  std::string buffer_;
  std::size_t used_ = 0;
  std::uint32_t record_id_ = 1;
  std::uint32_t message_id_ = 1000;
};
