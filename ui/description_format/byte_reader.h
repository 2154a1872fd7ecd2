#pragma once
// Reads little-endian words, texts and byte blocks from a block of bytes whose end it never
// passes: every read checks the bytes left first and fails instead of reading on.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return size_ - pos_; }
  bool at_end() const { return pos_ == size_; }

  bool u32(std::uint32_t& v) {
    if (remaining() < 4) return false;
    v = static_cast<std::uint32_t>(data_[pos_]) | static_cast<std::uint32_t>(data_[pos_ + 1]) << 8 |
        static_cast<std::uint32_t>(data_[pos_ + 2]) << 16 | static_cast<std::uint32_t>(data_[pos_ + 3]) << 24;
    pos_ += 4;
    return true;
  }
  bool i32(std::int32_t& v) {
    std::uint32_t u = 0;
    if (!u32(u)) return false;
    v = static_cast<std::int32_t>(u);
    return true;
  }
  bool i16(std::int32_t& v) {
    if (remaining() < 2) return false;
    v = static_cast<std::int16_t>(static_cast<std::uint16_t>(data_[pos_] | data_[pos_ + 1] << 8));
    pos_ += 2;
    return true;
  }
  // n bytes as a view into the block.
  bool take(std::size_t n, std::string_view& out) {
    if (n > remaining()) return false;
    out = std::string_view(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return true;
  }
  // A 32-bit length and that many bytes.
  bool sized(std::string_view& out) {
    std::uint32_t n = 0;
    std::size_t start = pos_;
    if (!u32(n) || !take(n, out)) {
      pos_ = start;
      return false;
    }
    return true;
  }
  // Bytes up to a zero byte, which is consumed but not returned.
  bool zero_terminated(std::string_view& out) {
    const void* end = std::memchr(data_ + pos_, 0, remaining());
    if (!end) return false;
    std::size_t n = static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - (data_ + pos_));
    take(n, out);
    ++pos_;
    return true;
  }
  // n bytes that must all be zero.
  bool zeros(std::size_t n) {
    std::string_view v;
    if (!take(n, v)) return false;
    for (char c : v)
      if (c != 0) return false;
    return true;
  }
  // The exact bytes of `expected`.
  bool literal(std::string_view expected) {
    std::string_view v;
    std::size_t start = pos_;
    if (!take(expected.size(), v) || v != expected) {
      pos_ = start;
      return false;
    }
    return true;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};
