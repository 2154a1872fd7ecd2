#pragma once
// A small window description shaped like the installer's (a frame stored last, a page control
// before it, controls and a timer on its pages, a zip component with an event), its asset
// files, and comparisons between a table and what a parsed block gives back.
#include <map>
#include <string>

#include "ui/description_format/description_format.h"

// A minimal but well-formed PNG file of the given size; `tag` makes files differ.
Bytes fake_png(std::uint32_t width, std::uint32_t height, std::uint8_t tag);

struct TestAssets {
  std::map<std::string, Bytes> files;
  AssetResolver resolver() const;
};

TestAssets test_assets();
WindowDescription test_window();

// Empty text, empty block or 0 by the kind of property `number` of `type`.
Setting empty_setting(ControlType type, int number);
// Whether a parsed value gives back what the table says (asset names compared by their bytes).
bool same_setting(const Setting& table, const Setting& parsed, const AssetResolver& assets,
                  const AssetStore& store);
// Every field of the table's control, and every property of its type, against the parsed one;
// the first difference as text, or empty.
std::string control_difference(const ControlDescription& table, const ControlDescription& parsed,
                               const AssetResolver& assets, const AssetStore& store);

// Reading a block directly, without the parser.
std::uint32_t word_at(const Bytes& b, std::size_t at);
void put_word(Bytes& b, std::size_t at, std::uint32_t v);
std::string le(std::uint32_t v);  // the 4 bytes of a word
std::size_t find_bytes(const Bytes& b, std::string_view pattern, std::size_t from = 0);

constexpr std::size_t kCountAt = 28, kRestAt = 32, kIdsAt = 36;
struct BlockMap {
  std::uint32_t count = 0;
  std::vector<std::uint32_t> ids;
  std::vector<std::size_t> record_at;  // place of each record's length word
};
BlockMap map_block(const Bytes& b);

// Parses from a heap buffer of exactly the block's size, so a read past it is caught.
ParseResult parse_exact(const Bytes& b);
