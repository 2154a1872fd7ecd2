// The kit's fonts and pictures under Wine: every face of the window, and a face the system
// lacks, gives a font with Chinese glyphs; the pictures of the stored window block decode
// through GDI+.
#include <windows.h>

#include <gtest/gtest.h>

#include "pixels.h"
#include "ui/canvas.h"
#include "ui/description_format/stored_window.h"
#include "ui/description_lookup.h"
#include "ui/skin.h"
#include "ui/window_numbers.h"

namespace {

// The window description stored in this program, as the installer reads it at start-up.
const LoadedDescription& stored() {
  static const LoadedDescription loaded = load_stored_window(installer_window_block(), kMainWindow);
  return loaded;
}

// True when the font selected for face has a glyph for each character of "安装程序".
bool has_chinese_glyphs(Skin& skin, const char* face, int size) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, skin.font(face, size));
  WORD glyphs[4] = {};
  DWORD n = GetGlyphIndicesW(dc, L"安装程序", 4, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, old);
  DeleteDC(dc);
  if (n != 4) return false;
  for (WORD g : glyphs)
    if (g == 0xFFFF || g == 0) return false;
  return true;
}

TEST(Skin, EveryFaceOfTheWindowDrawsChinese) {
  Skin skin(stored().assets);
  for (const char* face : {"宋体", "微软雅黑", "@微软雅黑", "没有这种字体", "NoSuchFace"})
    EXPECT_TRUE(has_chinese_glyphs(skin, face, 14)) << face;
}

TEST(Skin, FontsAreSharedPerFaceAndSize) {
  Skin skin(stored().assets);
  EXPECT_EQ(skin.font("宋体", 12), skin.font("宋体", 12));
  EXPECT_NE(skin.font("宋体", 12), skin.font("宋体", 14));
  // The at sign names the vertical form; the kit writes horizontally with the font itself.
  EXPECT_EQ(skin.font("@微软雅黑", 14), skin.font("微软雅黑", 14));
}

TEST(Skin, StoredPicturesDecode) {
  Skin skin(stored().assets);
  ASSERT_TRUE(skin.gdi().ready());
  struct Case {
    std::string file;
    UINT width, height;
  };
  // The logo is stored whole in its property; the block names it.
  std::string logo = std::get<AssetFile>(*find_setting(*find_control(stored().window, ctl::logo), 12)).name;
  for (const Case& c : {Case{"window_skin", 555, 394}, Case{logo, 256, 256}, Case{"super267_normal", 267, 60},
                        Case{"check_on", 15, 15}}) {
    gp::Image* image = skin.image(c.file);
    ASSERT_NE(image, nullptr) << c.file;
    UINT w = 0, h = 0;
    skin.gdi().GetImageWidth(image, &w);
    skin.gdi().GetImageHeight(image, &h);
    EXPECT_EQ(w, c.width) << c.file;
    EXPECT_EQ(h, c.height) << c.file;
  }
  EXPECT_EQ(skin.image("no_such_picture"), nullptr);
  EXPECT_EQ(skin.asset("no_such_picture").size, 0u);
  EXPECT_EQ(skin.asset(stored().window.icon).size, 4286u);
}

// A button skin stretched by its nine pieces shows no seam: along the middle row every column
// of the stretched part has the colour of its neighbours, since the skin's fill is a vertical
// gradient.
TEST(Skin, StretchedButtonSkinHasNoSeam) {
  Skin skin(stored().assets);
  ASSERT_TRUE(skin.gdi().ready());
  gp::Image* image = skin.image("super94_normal");
  ASSERT_NE(image, nullptr);
  const int w = 232, h = 56, margin = 6;
  Pixels drawn = draw_into_pixels(w, h, [&](HDC dc) {
    RECT all{0, 0, w, h};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    Canvas canvas(skin.gdi(), dc);
    canvas.nine(image, all, margin);
  });
  ASSERT_FALSE(drawn.px.empty());
  for (int y : {h / 4, h / 2, 3 * h / 4}) {
    for (int x = 2; x < w - 3; ++x) {
      std::uint32_t a = drawn.at(x, y), b = drawn.at(x + 1, y);
      for (int shift : {0, 8, 16}) {
        int ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        EXPECT_LE(std::abs(ca - cb), 12) << "seam between x=" << x << " and " << x + 1 << " at y=" << y;
      }
    }
  }
}

}  // namespace
