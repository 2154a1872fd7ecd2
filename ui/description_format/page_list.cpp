/*
 * Writes and reads the page block of a page control, keeping only each page's title. The second
 * text and the two words are written as fixed values and skipped when reading.
 */
#include "page_list.h"

#include "byte_reader.h"
#include "format_texts.h"

namespace {

// The text up to the next information separator (double-byte aware); the separator is consumed.
bool text_to_separator(std::string_view block, std::size_t& pos, std::string_view& text) {
  // The result of find_in_text is used as a one-based position that is below 1 when absent: a
  // result of 1 means the separator starts at pos and the text is empty.
  std::int32_t found = find_in_text(block.substr(pos), page_info_separator());
  if (found < 1) return false;
  text = block.substr(pos, static_cast<std::size_t>(found - 1));
  pos += text.size() + page_info_separator().size();
  return true;
}

bool word_at(std::string_view block, std::size_t& pos, std::int32_t& v) {
  ByteReader in(reinterpret_cast<const std::uint8_t*>(block.data()) + pos, block.size() - pos);
  if (!in.i32(v)) return false;
  pos += 4;
  return true;
}

// substr clamps at the end of the block, so a block too short for expected fails the comparison.
bool literal_at(std::string_view block, std::size_t& pos, std::string_view expected) {
  if (block.substr(pos, expected.size()) != expected) return false;
  pos += expected.size();
  return true;
}

}  // namespace

bool encode_page_list(const std::vector<PageInfo>& pages, ByteWriter& out, std::string& error) {
  for (const PageInfo& page : pages) {
    // A title holding either separator would be split there by the decoder.
    if (find_in_text(page.title, page_info_separator()) > 0 || find_in_text(page.title, page_end_separator()) > 0) {
      error = "page title holds a page separator";
      return false;
    }
    out.raw(page.title);
    out.raw(page_info_separator());
    out.raw(page_info_separator());  // the second text is empty
    out.i32(-1);
    out.raw(page_info_separator());
    out.i32(0);
    out.raw(page_end_separator());
  }
  return true;
}

bool decode_page_list(std::string_view block, std::vector<PageInfo>& pages, std::string& error) {
  pages.clear();
  std::size_t pos = 0;
  // An empty block gives no pages; every entry must end exactly where the next begins, with no
  // bytes left over.
  while (pos < block.size()) {
    std::string_view title, second;
    std::int32_t first_value = 0, second_value = 0;
    if (!text_to_separator(block, pos, title) || !text_to_separator(block, pos, second) ||
        !word_at(block, pos, first_value) || !literal_at(block, pos, page_info_separator()) ||
        !word_at(block, pos, second_value) || !literal_at(block, pos, page_end_separator())) {
      // Pages are counted from 1, and pages keeps the entries decoded before the failure.
      error = "page " + std::to_string(pages.size() + 1) + " is not a whole page entry";
      return false;
    }
    pages.push_back(PageInfo{Text(title)});
  }
  return true;
}
