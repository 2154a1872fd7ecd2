// The stored window description: encode a table, read the block back, and refuse damaged blocks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include "description_block_checks.h"
#include "ui/description_format/face_codepage.h"
#include "ui/description_format/format_texts.h"
#include "ui/window_numbers.h"

namespace {

// Encodes the fixture's table once per test and parses it back from an exact-size buffer. An
// ASSERT failing in SetUp ends the test before its body runs.
class StoredDescription : public ::testing::Test {
 protected:
  void SetUp() override {
    EncodeResult e = encode_description(table, assets.resolver());
    ASSERT_TRUE(e.ok()) << e.error;
    block = e.block;
    parsed = parse_exact(block);
    ASSERT_TRUE(parsed.ok()) << parsed.reason;
  }
  // Finds a control by number in the parsed window; an absent number throws, which fails the test.
  const ControlDescription& parsed_control(std::uint32_t number) {
    for (const ControlDescription& c : parsed.description.window.controls)
      if (c.number == number) return c;
    throw std::runtime_error("no such control");
  }

  TestAssets assets = test_assets();
  WindowDescription table = test_window();
  Bytes block;
  ParseResult parsed;
};

TEST_F(StoredDescription, OffsetsAndLengthsAgreeToTheLastByte) {
  // Fixed head words of the block, which come before the record count at byte 28.
  EXPECT_EQ(word_at(block, 0), 8u);
  EXPECT_EQ(word_at(block, 4), kMainWindow);
  EXPECT_EQ(word_at(block, 8), 0x0260D8C0u);
  EXPECT_EQ(word_at(block, 12), 0x02794100u);
  EXPECT_EQ(word_at(block, 16), 0x19010003u);
  BlockMap m = map_block(block);
  // One record for the window plus one for each control.
  ASSERT_EQ(m.count, table.controls.size() + 1);
  expect_records_fill_the_block(block, m);
}

TEST_F(StoredDescription, IdentifiersStartWithTheWindowAndEndWithTheFrame) {
  BlockMap m = map_block(block);
  EXPECT_EQ(m.ids.front(), 0x06010000u);
  EXPECT_EQ(m.ids.back(), ctl::窗口EX1);
  for (std::size_t i = 0; i < table.controls.size(); ++i) EXPECT_EQ(m.ids[i + 1], table.controls[i].number);
  // The word after the first record's length word holds its record type.
  EXPECT_EQ(word_at(block, m.record_at[0] + 4), 0x00010001u);  // the window's record type
}

TEST_F(StoredDescription, ReverseOrderCreatesTheFrameFirstAndParentsBeforeChildren) {
  const auto& controls = parsed.description.window.controls;
  std::vector<std::uint32_t> creation;
  // Controls are created from the end of the stored list, so reversing the list gives creation
  // order.
  for (auto c = controls.rbegin(); c != controls.rend(); ++c) creation.push_back(c->number);
  EXPECT_EQ(creation.front(), ctl::窗口EX1);
  auto place = [&](std::uint32_t n) { return std::find(creation.begin(), creation.end(), n) - creation.begin(); };
  int on_pages = 0;
  for (const ControlDescription& c : controls) {
    if (c.parent != ctl::xux) continue;
    ++on_pages;
    // Each control on the page control must be created after it.
    EXPECT_LT(place(ctl::xux), place(c.number)) << c.name;
  }
  // The timer, the button, the edit box, the label and the tick box sit on the pages.
  EXPECT_EQ(on_pages, 5);
}

TEST_F(StoredDescription, LinkColourIsReadAsColorref) {
  const ControlDescription& label = parsed_control(ctl::标签EX1);
  // Property 13 is at index 5, because properties start at 8.
  auto colour = static_cast<std::uint32_t>(std::get<std::int32_t>(label.properties.at(13 - 8).value));
  EXPECT_EQ(colour & 0xFF, 0u);           // red
  EXPECT_EQ(colour >> 8 & 0xFF, 136u);    // green
  EXPECT_EQ(colour >> 16 & 0xFF, 255u);   // blue
  // The colour 0x00FF8800 as it is stored, a little-endian word.
  EXPECT_NE(find_bytes(block, std::string("\x00\x88\xFF\x00", 4)), std::string::npos);
}

TEST_F(StoredDescription, EveryControlsSettingsComeBack) {
  const WindowDescription& w = parsed.description.window;
  ASSERT_EQ(w.controls.size(), table.controls.size());
  for (std::size_t i = 0; i < table.controls.size(); ++i)
    EXPECT_EQ(control_difference(table.controls[i], w.controls[i], assets.resolver(), parsed.description.assets), "")
        << table.controls[i].name;
  EXPECT_EQ(w.number, table.number);
  EXPECT_EQ(w.caption, "Vorn");
  EXPECT_EQ(w.background, 0x00FFFFFFu);
  EXPECT_TRUE(w.centred && w.movable && w.esc_closes && w.minimize_box && w.taskbar);
  EXPECT_FALSE(w.maximize_box || w.control_box || w.enter_moves_focus || w.f1_help);
  EXPECT_EQ(w.left, 50);
  EXPECT_EQ(w.width, 560);
  EXPECT_EQ(w.height, 419);
  ASSERT_EQ(w.events.size(), 2u);
  EXPECT_EQ(w.events[1].handler, HandlerId::on_main_window_destroyed);
  // The icon name belongs to the block, so it is looked up in the store and the bytes are compared
  // with the asset file.
  EXPECT_EQ(parsed.description.assets.at(w.icon), assets.files.at("icon"));
}

TEST_F(StoredDescription, FontFacesAreStoredInTheKitsTwoForms) {
  // 宋体 as UTF-16 references, 微软雅黑 as code page 936; each followed by "|" and the size.
  EXPECT_NE(find_bytes(block, "UIKIT-" + le(9) + "&#UnicodeEX;&#23435;&#20307;|" + le(12)), std::string::npos);
  EXPECT_NE(find_bytes(block, "UIKIT-" + le(9) + std::string("微软雅黑") + "|" + le(28)), std::string::npos);
  const ControlDescription& an = parsed_control(ctl::an);
  const auto& font = std::get<FontAsset>(an.properties.at(17 - 8).value);
  EXPECT_EQ(font.face, "微软雅黑");
  // The extra font words come back unchanged.
  EXPECT_EQ(font.more, (std::vector<std::int32_t>{0, 0, 0, 0, 134, 0}));
}

TEST_F(StoredDescription, TitleBarButtonSetsEndInTheirIdentifiers) {
  const ControlDescription& frame = parsed_control(ctl::窗口EX1);
  const auto& set = std::get<ImageSet>(frame.properties.at(14 - 8).value);
  ASSERT_EQ(set.subsets.size(), 2u);
  EXPECT_EQ(set.subsets[0].identifier, -3);
  EXPECT_EQ(set.subsets[1].identifier, -1);
  EXPECT_EQ(set.subsets[1].images, (std::vector<std::string>{"close_0", "close_1"}));
  // The close sub-set's bytes end in -1 right before the outer set's identifier.
  std::size_t at = find_bytes(block, std::string("close_1"));
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(find_bytes(block, le(0xFFFFFFFF) + le(0), at), std::string::npos);
}

TEST_F(StoredDescription, PagesAreStoredBetweenTheKitsSeparators) {
  std::string info = page_info_separator().data(), end = page_end_separator().data();
  // The second page as the kit stores it: the title, two info separators, a -1 word, a separator,
  // a 0 word and the end separator.
  std::string page = std::string("自定义") + info + info + le(0xFFFFFFFF) + info + le(0) + end;
  EXPECT_NE(find_bytes(block, page), std::string::npos);
  const auto& pages = std::get<std::vector<PageInfo>>(parsed_control(ctl::xux).properties.at(21 - 8).value);
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[3].title, "进度条");
}

TEST_F(StoredDescription, EveryShortenedBlockIsRejected) {
  // Every prefix is tried, from empty up to one byte short of the whole block.
  for (std::size_t n = 0; n < block.size(); ++n) {
    Bytes cut(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(n));
    ParseResult r = parse_exact(cut);
    ASSERT_EQ(r.failure, LoadFailure::unreadable_block) << "length " << n;
    // A rejected block yields no controls at all.
    EXPECT_TRUE(r.description.window.controls.empty());
  }
}

TEST_F(StoredDescription, DamagedBlocksAreRejected) {
  BlockMap m = map_block(block);
  // Gives the offset of a record's body, just past its length word.
  auto record = [&](std::uint32_t id) {
    for (std::size_t i = 0; i < m.ids.size(); ++i)
      if (m.ids[i] == id) return m.record_at[i] + 4;
    throw std::runtime_error("no record");
  };
  auto in_record = [&](std::uint32_t id, std::string_view pattern) {
    // Searches from the record's start, so it finds the first match at or after that record.
    std::size_t at = find_bytes(block, pattern, record(id));
    if (at == std::string::npos) throw std::runtime_error("pattern not found");
    return at;
  };
  using U = LoadFailure;
  // Each case has a description, the damage to apply and the failure the parser must report.
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
    LoadFailure expected;
  } cases[] = {
      {"window list of two windows", [&](Bytes& b) { put_word(b, 0, 16); }, U::unreadable_block},
      {"record count too large", [&](Bytes& b) { put_word(b, kCountAt, 5000); }, U::unreadable_block},
      {"record count one more", [&](Bytes& b) { put_word(b, kCountAt, m.count + 1); }, U::unreadable_block},
      {"length of the rest too long", [&](Bytes& b) { put_word(b, kRestAt, word_at(b, kRestAt) + 1); },
       U::unreadable_block},
      {"a byte after the last record", [&](Bytes& b) { b.push_back(0); }, U::unreadable_block},
      {"an offset off by one",
       [&](Bytes& b) { put_word(b, kIdsAt + 4 * (m.count + 3), word_at(b, kIdsAt + 4 * (m.count + 3)) + 1); },
       U::unreadable_block},
      {"last record longer than the block", [&](Bytes& b) { put_word(b, m.record_at.back(), 0xFFFFFFF0); },
       U::unreadable_block},
      {"reserved byte set", [&](Bytes& b) { b[record(ctl::logo) + 6] = 1; }, U::unreadable_block},
      {"first record not the window's", [&](Bytes& b) { put_word(b, kIdsAt, ctl::窗口EX1 + 1); },
       U::unloadable_window},
      {"unknown control type", [&](Bytes& b) { put_word(b, record(ctl::logo), 0x00020099); }, U::unloadable_window},
      {"handler that does not exist",
       [&](Bytes& b) { put_word(b, in_record(ctl::ZIP压缩1, le(1) + le(2)) + 4, 99); }, U::unloadable_window},
      {"timer's parent created after it",
       [&](Bytes& b) { put_word(b, in_record(ctl::时钟1, le(ctl::xux)), ctl::logo); }, U::unloadable_window},
      {"control on a page that does not exist",
       [&](Bytes& b) { put_word(b, in_record(ctl::an, le(0xFF3F) + le(0)) + 8, 5); }, U::unloadable_window},
      {"kit head mark damaged", [&](Bytes& b) { b[in_record(ctl::an, le(0xFF3F))] = 0x3E; }, U::unreadable_block},
      {"image that is no PNG", [&](Bytes& b) { b[in_record(ctl::an, "IHDR")] = 'X'; }, U::unreadable_block},
      {"image record larger than its image",
       [&](Bytes& b) { b[in_record(ctl::logo, "tab_head") - 8] += 1; }, U::unreadable_block},
      {"character reference beyond 16 bits",
       [&](Bytes& b) { std::copy_n("&#99999;", 8, b.begin() + static_cast<std::ptrdiff_t>(in_record(ctl::xux, "&#23435;"))); },
       U::unreadable_block},
      {"page terminator damaged", [&](Bytes& b) { b[in_record(ctl::xux, page_end_separator()) + 3] ^= 0x20; },
       U::unreadable_block},
      {"unknown asset kind", [&](Bytes& b) { put_word(b, in_record(ctl::an, "UIKIT-") + 6, 7); },
       U::unreadable_block},
  };
  // Each case damages its own copy of the block, so damage never carries over between cases.
  for (const Case& c : cases) {
    Bytes damaged = block;
    c.damage(damaged);
    ParseResult r = parse_exact(damaged);
    EXPECT_EQ(r.failure, c.expected) << c.what << ": " << r.reason;
    // Every refusal must say why.
    EXPECT_FALSE(r.reason.empty()) << c.what;
  }
}

TEST_F(StoredDescription, RandomDamageGivesAResultNeverACrash) {
  // A fixed seed makes the 3000 rounds the same on every run.
  std::mt19937 rng(6);
  int rejected = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes damaged = block;
    int flips = 1 + static_cast<int>(rng() % 4);
    // A position may be drawn twice or given its old value, so some rounds can leave the block
    // unchanged and still parse.
    for (int i = 0; i < flips; ++i) damaged[rng() % damaged.size()] = static_cast<std::uint8_t>(rng());
    ParseResult r = parse_exact(damaged);
    // Any outcome passes as long as the parse returns; a refusal still needs a reason.
    if (!r.ok()) {
      ++rejected;
      EXPECT_FALSE(r.reason.empty());
    }
  }
  // At least one round must be refused, which shows that damage is noticed.
  EXPECT_GT(rejected, 0);
}

TEST(DescriptionEncoder, RefusesWhatTheLoaderCouldNotUse) {
  TestAssets assets = test_assets();
  struct Case {
    const char* what;
    std::function<void(WindowDescription&, TestAssets&)> change;
    const char* mentions;
  } cases[] = {
      {"missing image file", [](WindowDescription&, TestAssets& a) { a.files.erase("close_1"); }, "close_1"},
      {"image that is no PNG", [](WindowDescription&, TestAssets& a) { a.files["tab_head"] = Bytes(40, 1); }, "PNG"},
      {"missing icon", [](WindowDescription&, TestAssets& a) { a.files.erase("icon"); }, "icon"},
      {"16-bit value out of range",
       [](WindowDescription& w, TestAssets&) { w.controls.back().properties.push_back({15, 70000}); }, "16 bits"},
      {"unknown property number",
       [](WindowDescription& w, TestAssets&) { w.controls.back().properties.push_back({43, 1}); }, "no property 43"},
      {"text for an integer",
       [](WindowDescription& w, TestAssets&) { w.controls.back().properties.push_back({8, Text("x")}); },
       "not an integer"},
      {"pages on another property",
       [](WindowDescription& w, TestAssets&) {
         // Property 12 of the frame, the last control, is not its pages property, so a page list
         // there is refused.
         w.controls.back().properties.push_back({12, std::vector<PageInfo>{{"a"}}});
       },
       "pages"},
      {"parent stored after its child",
       [](WindowDescription& w, TestAssets&) { std::swap(w.controls[3], w.controls[7]); }, "parent"},
      {"font face that is not code page 936",
       [](WindowDescription& w, TestAssets&) {
         // A lone lead byte has no code page 936 reading, so the face is refused.
         w.controls.back().properties.push_back({12, FontAsset{"\x81", 12, {}}});
       },
       "code page 936"},
  };
  // Each case starts from a fresh table and its own copy of the assets, so no change leaks into
  // the next case.
  for (const Case& c : cases) {
    WindowDescription w = test_window();
    TestAssets a = assets;
    c.change(w, a);
    EncodeResult r = encode_description(w, a.resolver());
    EXPECT_FALSE(r.ok()) << c.what;
    // The error must name what is wrong, for example the missing file close_1.
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.what << ": " << r.error;
  }
}

TEST(FaceCodepage, ConvertsBothWaysAndRefusesBrokenTexts) {
  // A code page 936 face converts to its two UTF-16 units.
  EXPECT_EQ(utf16_from_cp936("宋体"), std::u16string(u"\u5B8B\u4F53"));
  EXPECT_EQ(cp936_from_utf16(u"\u5FAE\u8F6F\u96C5\u9ED1"), Text("微软雅黑"));
  // An ASCII character such as a leading @ passes through unchanged.
  EXPECT_EQ(cp936_from_utf16(u"@\u5FAE\u8F6F\u96C5\u9ED1"), Text("@微软雅黑"));
  EXPECT_FALSE(utf16_from_cp936("\x81"));               // a lead byte alone
  EXPECT_FALSE(cp936_from_utf16(std::u16string(1, 0xD800)));  // a lone surrogate
  EXPECT_FALSE(cp936_from_utf16(u"\u0E01"));            // Thai: no code page 936 form
}

}  // namespace
