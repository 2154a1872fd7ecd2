#pragma once
// Checks on a stored description's layout shared by the block tests.
#include <gtest/gtest.h>

#include "description_format_fixture.h"

// The length word after the identifiers counts the rest, and the records follow each other
// from the end of the offsets to the last byte of the block.
inline void expect_records_fill_the_block(const Bytes& b, const BlockMap& m) {
  EXPECT_EQ(word_at(b, kRestAt), b.size() - kIdsAt);
  std::size_t expected = kIdsAt + 8 * m.count;
  for (std::size_t at : m.record_at) {
    EXPECT_EQ(at, expected);
    expected = at + 4 + word_at(b, at);
  }
  EXPECT_EQ(expected, b.size());
}
