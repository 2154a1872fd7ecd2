/*
 * Uses the same encodings ByteReader reads. Words go low byte first, sized blocks carry a 32-bit
 * length before their bytes, and texts end in one zero byte.
 */
#pragma once
// Appends little-endian words, texts and byte blocks to a growing block.
#include <cstdint>
#include <string_view>

#include "platform/runtime/text.h"

class ByteWriter {
 public:
  Bytes& bytes() { return out_; }
  std::size_t size() const { return out_.size(); }

  void u32(std::uint32_t v) {
    // For example, 0x0A0B0C0D is appended as 0D 0C 0B 0A.
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void i16(std::int32_t v) {
    // Only the low 16 bits are kept, so 70000 would come out as the bytes 70 11.
    auto u = static_cast<std::uint16_t>(v);
    out_.push_back(static_cast<std::uint8_t>(u));
    out_.push_back(static_cast<std::uint8_t>(u >> 8));
  }
  void raw(std::string_view b) { out_.insert(out_.end(), b.begin(), b.end()); }
  void raw(const Bytes& b) { out_.insert(out_.end(), b.begin(), b.end()); }
  void sized(std::string_view b) {
    u32(static_cast<std::uint32_t>(b.size()));
    raw(b);
  }
  void sized(const Bytes& b) {
    u32(static_cast<std::uint32_t>(b.size()));
    raw(b);
  }
  // The text must hold no zero byte of its own, or a reader stops there; the encoder refuses such
  // texts before calling this.
  void zero_terminated(std::string_view t) {
    raw(t);
    out_.push_back(0);
  }
  void zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }
  // Overwrites the word at `at` (a length or an offset known only later).
  void patch_u32(std::size_t at, std::uint32_t v) {
    // at + 4 must not pass the end, because out_ is indexed here, not grown.
    for (int i = 0; i < 4; ++i) out_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  }

 private:
  Bytes out_;
};

inline std::string_view as_view(const Bytes& b) {
  return std::string_view(reinterpret_cast<const char*>(b.data()), b.size());
}
