/*
 * Loops WriteFile over a buffer in chunks of at most 1 GiB, a size a DWORD count holds.
 */
#include "write_whole.h"

namespace {
constexpr std::size_t kLargestWrite = 0x40000000;
}

bool write_whole(HANDLE file, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const DWORD chunk = static_cast<DWORD>(size > kLargestWrite ? kLargestWrite : size);
    DWORD written = 0;
    // A call that writes zero bytes would otherwise loop forever.
    if (!WriteFile(file, data, chunk, &written, nullptr) || written == 0) return false;
    data += written;
    size -= written;
  }
  return true;
}
