// The installer window's own table through the stored form: the block the build embeds.
#include <gtest/gtest.h>

#include "asset_folders.h"
#include "description_block_checks.h"
#include "ui/window_numbers.h"

namespace {

// Encodes the installer's own table with the asset files from VANTIRO_UI_ASSET_DIR, then parses
// the block back, so each test sees both the raw bytes and what the parser makes of them.
class InstallerBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    EncodeResult e = encode_description(table, assets);
    // A failed ASSERT in SetUp stops the test before its body runs, so no test reads a block that
    // failed to encode or parse.
    ASSERT_TRUE(e.ok()) << e.error;
    block = e.block;
    parsed = parse_exact(block);
    ASSERT_TRUE(parsed.ok()) << parsed.reason;
  }
  const ControlDescription& control(std::uint32_t number) const {
    for (const ControlDescription& c : parsed.description.window.controls)
      if (c.number == number) return c;
    // An unknown number throws rather than returning a reference to nothing, and the exception
    // fails the test that asked.
    throw std::runtime_error("no such control");
  }
  const Setting& setting(std::uint32_t number, int property) const {
    // Properties are stored from number 8 on, so setting(n, 13) reads index 5. A number below 8
    // wraps to a huge index, and at() throws.
    return control(number).properties.at(static_cast<std::size_t>(property - 8)).value;
  }

  const WindowDescription& table = installer_window_description();
  AssetResolver assets = asset_folders_resolver({VANTIRO_UI_ASSET_DIR});
  Bytes block;
  ParseResult parsed;
};

TEST_F(InstallerBlock, TwentyTwoRecordsInStoredOrderToTheLastByte) {
  BlockMap m = map_block(block);
  const std::vector<std::uint32_t> stored = {
      0x06010000,   ctl::开机启动, ctl::ZIP压缩1, ctl::logo,    ctl::时钟1,   ctl::超级按钮EX1, ctl::标签EX4, ctl::进度条EX1,
      ctl::fx,      ctl::anz,      ctl::开始菜单, ctl::创建图标, ctl::lul,     ctl::编辑框1,     ctl::标签EX3, ctl::diy,
      ctl::标签EX2, ctl::an,       ctl::xy,       ctl::标签EX1,  ctl::xux,     ctl::窗口EX1};
  // There are 22 records. The first carries 0x06010000 and is not among the 21 controls held by
  // the reversed list in the next test.
  EXPECT_EQ(m.count, 22u);
  EXPECT_EQ(m.ids, stored);
  EXPECT_EQ(word_at(block, 4), kMainWindow);
  expect_records_fill_the_block(block, m);
}

TEST_F(InstallerBlock, ReverseOrderCreatesTheFrameFirstAndThePageControlBeforeItsControls) {
  const auto& controls = parsed.description.window.controls;
  std::vector<std::uint32_t> creation;
  // Walking the parsed controls backwards gives the creation order: the control stored last,
  // 窗口EX1, comes first.
  for (auto c = controls.rbegin(); c != controls.rend(); ++c) creation.push_back(c->number);
  const std::vector<std::uint32_t> expected = {
      ctl::窗口EX1, ctl::xux,    ctl::标签EX1, ctl::xy,       ctl::an,      ctl::标签EX2,     ctl::diy,
      ctl::标签EX3, ctl::编辑框1, ctl::lul,     ctl::创建图标,  ctl::开始菜单, ctl::anz,         ctl::fx,
      ctl::进度条EX1, ctl::标签EX4, ctl::超级按钮EX1, ctl::时钟1, ctl::logo,   ctl::ZIP压缩1,    ctl::开机启动};
  EXPECT_EQ(creation, expected);
  auto place = [&](std::uint32_t n) { return std::find(creation.begin(), creation.end(), n) - creation.begin(); };
  int on_xux = 0;
  for (const ControlDescription& c : controls)
    if (c.parent == ctl::xux) {
      ++on_xux;
      EXPECT_LT(place(ctl::xux), place(c.number)) << c.name;
    }
  EXPECT_EQ(on_xux, 17);
  // xux's record lists its 17 children after its height, the reserved word and its parent (the window).
  BlockMap m = map_block(block);
  // Record 20 of the stored order is xux, and find_bytes is given a start 4 bytes into that
  // record.
  std::size_t xux_record = m.record_at[20] + 4;
  EXPECT_NE(find_bytes(block, le(216) + le(0) + le(0) + le(17), xux_record), std::string::npos);
}

TEST_F(InstallerBlock, TheLinkColourReadsAsRgb0_136_255) {
  auto colour = static_cast<std::uint32_t>(std::get<std::int32_t>(setting(ctl::标签EX1, 13)));
  // 0x00FF8800 holds red in its lowest byte, so 0x00, 0x88 and 0xFF give red 0, green 136 and blue
  // 255.
  EXPECT_EQ(colour, 0x00FF8800u);
  EXPECT_EQ(colour & 0xFF, 0u);
  EXPECT_EQ(colour >> 8 & 0xFF, 136u);
  EXPECT_EQ(colour >> 16 & 0xFF, 255u);
}

TEST_F(InstallerBlock, EveryControlsSettingsComeBack) {
  const WindowDescription& w = parsed.description.window;
  ASSERT_EQ(w.controls.size(), table.controls.size());
  // The controls are compared index by index, so the parser must keep the table's control order as
  // well as each control's settings.
  for (std::size_t i = 0; i < table.controls.size(); ++i)
    EXPECT_EQ(control_difference(table.controls[i], w.controls[i], assets, parsed.description.assets), "")
        << table.controls[i].name;
  EXPECT_EQ(w.caption, "Vorn");
  EXPECT_EQ(w.background, table.background);
  // Left and top must match the table, while width and height are checked against 560 by 419.
  EXPECT_EQ(std::make_tuple(w.left, w.top, w.width, w.height), std::make_tuple(table.left, table.top, 560, 419));
  EXPECT_EQ(std::make_tuple(w.maximize_box, w.minimize_box, w.control_box, w.centred, w.movable, w.esc_closes,
                            w.enter_moves_focus, w.f1_help, w.taskbar),
            std::make_tuple(false, true, false, true, true, true, false, false, true));
  ASSERT_EQ(w.events.size(), table.events.size());
  for (std::size_t i = 0; i < w.events.size(); ++i) {
    EXPECT_EQ(w.events[i].event, table.events[i].event);
    EXPECT_EQ(w.events[i].handler, table.events[i].handler);
  }
  // at() throws if the parsed block holds no asset under the icon's name. The bytes must equal
  // what the folder resolver gives for the table's icon.
  EXPECT_EQ(parsed.description.assets.at(w.icon), *assets(table.icon));
}

TEST_F(InstallerBlock, FontsPagesAndTitleBarButtonsInTheKitsForms) {
  // 宋体 12 as references; the page control's header font is one.
  EXPECT_NE(find_bytes(block, "UIKIT-" + le(9) + "&#UnicodeEX;&#23435;&#20307;|" + le(12)), std::string::npos);
  // The other font, 微软雅黑 with a leading @ and 14 after it, is stored as plain text rather than as
  // references.
  EXPECT_NE(find_bytes(block, "UIKIT-" + le(9) + std::string("@微软雅黑|") + le(14)), std::string::npos);
  EXPECT_EQ(std::get<FontAsset>(setting(ctl::xux, 17)).face, "宋体");
  const auto& pages = std::get<std::vector<PageInfo>>(setting(ctl::xux, 21));
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[0].title, "安装");
  EXPECT_EQ(pages[3].title, "进度条");
  const auto& buttons = std::get<ImageSet>(setting(ctl::窗口EX1, 14));
  ASSERT_EQ(buttons.subsets.size(), 2u);
  // The title-bar buttons come as two subsets, identified -3 and then -1, in that order.
  EXPECT_EQ(buttons.subsets[0].identifier, -3);
  EXPECT_EQ(buttons.subsets[1].identifier, -1);
}

}  // namespace
