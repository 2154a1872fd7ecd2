#pragma once
// The run time's bytes value as stored in read-only data: a 32-bit 1, a 32-bit length, then
// that many bytes. A BytesView points into such a block and is never copied.
#include <cstdint>
#include <cstring>

struct BytesView {
  const std::uint8_t* data = nullptr;
  std::uint32_t size = 0;
};

// The bytes of a stored bytes value block.
inline BytesView bytes_value_of(const std::uint8_t* block) {
  std::int32_t length = 0;
  std::memcpy(&length, block + 4, sizeof length);
  return BytesView{block + 8, length > 0 ? static_cast<std::uint32_t>(length) : 0u};
}
