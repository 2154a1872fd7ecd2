/*
 * Produces an endless byte stream fixed by its seed: the constructor seeds an xorshift64*
 * generator and builds a 4096-word vocabulary from syllables, and next() hands out bytes from a
 * buffer that refill() extends one block at a time. Each block is picked at random as text lines,
 * 48-byte records, or raw random bytes, with odds 16, 13 and 3 out of 32. All choices come from
 * the one generator in a fixed order, so equal seeds give equal bytes.
 */
#include "filler_content.h"

#include <cstring>

namespace {
const char* const kSyllables[] = {"an", "be", "ci", "do", "el", "fa", "gu", "hi", "ja", "ko", "lu", "ma",
                                  "ne", "or", "pa", "qu", "ri", "sa", "te", "un", "va", "wo", "xi", "ya",
                                  "zo", "ra", "ti", "en", "lo", "mi", "sh", "th"};
constexpr std::size_t kBlock = 16 * 1024;
}  // namespace

// The +1 makes seed 0 start at state 1; a zero state would keep xorshift at zero forever.
FillerContent::FillerContent(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {
  for (auto& word : vocabulary_) {
    // One to four two-letter syllables, so every word has 2 to 8 characters.
    std::size_t syllables = 1 + random() % 4;
    for (std::size_t i = 0; i < syllables; ++i) word += kSyllables[random() % 32];
  }
}

std::uint64_t FillerContent::random() {
  // xorshift64*
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 2685821657736338717ull;
}

// Frequent words come first, as in real text.
std::size_t FillerContent::word_index() {
  // The top 53 bits over 2^53 give u in [0, 1); cubing pushes results toward 0: u = 0.5 gives
  // index 512, and reaching 2048 needs u above about 0.79.
  double u = static_cast<double>(random() >> 11) / 9007199254740992.0;
  return static_cast<std::size_t>(4096 * u * u * u);
}

void FillerContent::text_block() {
  std::string block;
  while (block.size() < kBlock) {
    // Whole lines are added until 16 KiB is reached, so a text block usually runs a little past
    // kBlock.
    block += "msg." + std::to_string(message_id_++) + " = ";
    std::size_t words = 4 + random() % 14;
    for (std::size_t i = 0; i < words; ++i) {
      if (i) block += ' ';
      block += vocabulary_[word_index()];
    }
    block += random() % 5 == 0 ? " (" + std::to_string(random() % 100000) + ")\r\n" : ".\r\n";
  }
  buffer_ += block;
}

void FillerContent::record_block() {
  std::string block(kBlock, '\0');
  // 16384 / 48 gives 341 records and 16 trailing zero bytes; each holds id, flags 0 to 7 and an
  // amount below 50000 as native-order 32-bit values, then at most 36 name bytes, zero padded.
  for (std::size_t at = 0; at + 48 <= kBlock; at += 48) {
    std::uint32_t id = record_id_++;
    std::uint32_t flags = static_cast<std::uint32_t>(random() % 8);
    std::uint32_t amount = static_cast<std::uint32_t>(random() % 50000);
    std::memcpy(&block[at], &id, 4);
    std::memcpy(&block[at + 4], &flags, 4);
    std::memcpy(&block[at + 8], &amount, 4);
    const std::string& name = vocabulary_[word_index()];
    std::memcpy(&block[at + 12], name.data(), name.size() < 36 ? name.size() : 36);
  }
  buffer_ += block;
}

// Data that is already compressed (pictures, packed resources) does not shrink any further.
void FillerContent::packed_block() {
  std::string block(kBlock, '\0');
  for (std::size_t at = 0; at < kBlock; at += 8) {
    std::uint64_t r = random();
    std::memcpy(&block[at], &r, 8);
  }
  buffer_ += block;
}

void FillerContent::refill() {
  // refill runs only once every byte is used, so this empties the buffer before the new block.
  buffer_.erase(0, used_);
  used_ = 0;
  // Mixed so that the whole deflates to about 40 % of its size.
  std::uint64_t kind = random() % 32;
  if (kind < 16)
    text_block();
  else if (kind < 29)
    record_block();
  else
    packed_block();
}

std::string FillerContent::next(std::size_t n) {
  std::string out;
  while (out.size() < n) {
    if (used_ == buffer_.size()) refill();
    // Bounded by both what is still wanted and what is left, so one request can span blocks: n =
    // 20000 takes a whole 16 KiB record block, then the rest from the next.
    std::size_t take = std::min(n - out.size(), buffer_.size() - used_);
    out.append(buffer_, used_, take);
    used_ += take;
  }
  return out;
}
