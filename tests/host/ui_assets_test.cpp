// The pictures that the description names: made by the build, in the counts and pixel sizes the
// window's design gives.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/description_lookup.h"
#include "ui/window_numbers.h"

namespace {

std::vector<unsigned char> read(const std::string& name) {
  std::ifstream in(std::string(VANTIRO_UI_ASSET_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t be32(const std::vector<unsigned char>& b, std::size_t at) {
  // Reads big-endian, as PNG stores its numbers; the header's width is at byte 16 and its height
  // at byte 20.
  return (std::uint32_t{b[at]} << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

// Width x height from a PNG's header, "" when the file is no PNG.
std::string png_size(const std::string& stem) {
  std::vector<unsigned char> b = read(stem + ".png");
  // Checks bytes 1 to 3 for "PNG". A file that is missing reads as empty and also gives "".
  if (b.size() < 24 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return "";
  return std::to_string(be32(b, 16)) + "x" + std::to_string(be32(b, 20));
}

// A null set gives no sizes, so a missing image set fails the comparison instead of crashing.
std::vector<std::string> sizes(const ImageSet* set) {
  std::vector<std::string> out;
  if (set)
    for (const auto& stem : set->images) out.push_back(png_size(stem));
  return out;
}

using V = std::vector<std::string>;

TEST(WindowAssets, ImageSetsHaveTheirCountsAndSizes) {
  const WindowDescription& w = installer_window_description();
  // Dereferences find_control's result, so each number used must be a control of the table.
  auto set = [&](std::uint32_t n, int p) { return image_setting(*find_control(w, n), p); };
  // These are four 45x25 images, which join appends after each button's four larger ones.
  const V four_small(4, "45x25");
  auto join = [](V a, const V& b) { a.insert(a.end(), b.begin(), b.end()); return a; };

  EXPECT_EQ(sizes(set(ctl::窗口EX1, 11)), V{"555x394"});
  EXPECT_EQ(set(ctl::窗口EX1, 11)->label, "uikit默认窗口皮肤");
  const ImageSet* title = set(ctl::窗口EX1, 14);
  ASSERT_EQ(title->subsets.size(), 2u);
  EXPECT_EQ(title->subsets[0].identifier, -3);
  EXPECT_EQ(title->subsets[1].identifier, -1);
  EXPECT_EQ(sizes(&title->subsets[0]), V(3, "30x30"));
  EXPECT_EQ(sizes(&title->subsets[1]), V(3, "30x30"));
  EXPECT_EQ(sizes(set(ctl::xux, 16)), (V{"379x205", "45x25", "43x43", "42x42", "42x42"}));
  EXPECT_EQ(sizes(set(ctl::logo, 13)), V{"45x25"});
  EXPECT_EQ(sizes(set(ctl::an, 16)), join(V(4, "267x60"), four_small));
  EXPECT_EQ(sizes(set(ctl::anz, 16)), join(V(4, "94x36"), four_small));
  EXPECT_EQ(sizes(set(ctl::超级按钮EX1, 16)), join(V(4, "94x36"), four_small));
  EXPECT_EQ(sizes(set(ctl::fx, 16)), join(V{"58x27", "58x27", "58x27", "94x36"}, four_small));
  EXPECT_EQ(sizes(set(ctl::lul, 9)), (V{"58x27", "58x27", "58x27", "379x205"}));
  EXPECT_EQ(sizes(set(ctl::xy, 11)), join(V(7, "15x15"), V{"17x17"}));
  EXPECT_EQ(sizes(set(ctl::创建图标, 11)), join(V(7, "15x15"), V{"17x17"}));
  EXPECT_EQ(sizes(set(ctl::开始菜单, 11)), V(6, "15x15"));
  EXPECT_EQ(sizes(set(ctl::开机启动, 11)), V(6, "15x15"));
  EXPECT_EQ(sizes(set(ctl::diy, 11)), V(2, "15x15"));
  V edit = sizes(set(ctl::编辑框1, 15));
  // For the edit box's 25 images, only the count, the first size and that every image is a PNG are
  // checked.
  EXPECT_EQ(edit.size(), 25u);
  EXPECT_EQ(edit.front(), "267x60");
  // An empty string from png_size means the file was missing, too short or no PNG.
  for (const auto& s : edit) EXPECT_NE(s, "") << "an edit-box image is missing";
  for (std::uint32_t n : {ctl::an, ctl::anz, ctl::fx, ctl::超级按钮EX1})
    EXPECT_EQ(set(n, 16)->label, "UIKIT默认皮肤_超级按钮");
  EXPECT_EQ(set(ctl::xux, 16)->label, "UIKIT默认皮肤_选择夹");
  EXPECT_EQ(set(ctl::lul, 9)->label, "默认皮肤按钮");
  EXPECT_EQ(set(ctl::编辑框1, 15)->label, "UIKIT默认皮肤_编辑框");
}

TEST(WindowAssets, LogoIsAPalettePngWithTransparency) {
  std::vector<unsigned char> b = read("logo.png");
  // The file must be more than 33 bytes: the signature and the whole IHDR chunk, with its CRC,
  // take 8 + 25.
  ASSERT_GT(b.size(), 33u);
  EXPECT_EQ(be32(b, 16), 256u);
  EXPECT_EQ(be32(b, 20), 256u);
  EXPECT_EQ(b[24], 8);  // bit depth
  EXPECT_EQ(b[25], 3);  // colour type: palette
  // The names are searched as text anywhere in the file, so only the presence of the chunk names
  // is checked.
  std::string chunks(b.begin(), b.end());
  EXPECT_NE(chunks.find("PLTE"), std::string::npos);
  EXPECT_NE(chunks.find("tRNS"), std::string::npos);
}

TEST(WindowAssets, IconIsOne32By32ImageOf32Bits) {
  std::vector<unsigned char> b = read("window_icon.ico");
  // 4286 bytes is 6 for the header, 16 for the one entry, 40 for the bitmap header, 4096 for 32x32
  // pixels of 4 bytes and 128 for the 1-bit mask.
  ASSERT_EQ(b.size(), 4286u);
  EXPECT_EQ(b[2] | (b[3] << 8), 1);  // an icon file
  EXPECT_EQ(b[4] | (b[5] << 8), 1);  // one image
  // These are the width and height of the single entry, one byte each.
  EXPECT_EQ(b[6], 32);
  EXPECT_EQ(b[7], 32);
  EXPECT_EQ(b[12] | (b[13] << 8), 32);  // bits per pixel
}

}  // namespace
