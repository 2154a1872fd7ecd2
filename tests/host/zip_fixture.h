#pragma once
// Small zip archives written byte by byte, for the unpack tests: sound ones, and damaged ones
// that no zip program would write.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct FixtureEntry {
  std::string name;  // stored as is (code page 936 bytes, "/" separators)
  std::string data;
  bool deflate = true;
  std::uint16_t flags = 0;
  std::optional<std::uint16_t> method;           // overrides the compression method field
  std::optional<std::uint32_t> crc;              // overrides the CRC field
  std::optional<std::uint32_t> stored_size;      // overrides the uncompressed size field
  bool corrupt_stream = false;                   // flips bytes inside the compressed data
};

// A whole archive: local headers with their data, the central directory, the end record.
// count overrides the end record's entry counts.
std::string make_zip(const std::vector<FixtureEntry>& entries,
                     std::optional<std::uint16_t> count = std::nullopt);
