// The kit's fonts and pictures under Wine: every face of the window, and a face the system
// lacks, gives a font with Chinese glyphs; the embedded pictures decode through GDI+.
#include <windows.h>

#include <gtest/gtest.h>

#include "ui/skin.h"
#include "ui/ui_assets.h"

namespace {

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
  Skin skin;
  for (const char* face : {"宋体", "微软雅黑", "@微软雅黑", "没有这种字体", "NoSuchFace"})
    EXPECT_TRUE(has_chinese_glyphs(skin, face, 14)) << face;
}

TEST(Skin, FontsAreSharedPerFaceAndSize) {
  Skin skin;
  EXPECT_EQ(skin.font("宋体", 12), skin.font("宋体", 12));
  EXPECT_NE(skin.font("宋体", 12), skin.font("宋体", 14));
  // The at sign names the vertical form; the kit writes horizontally with the font itself.
  EXPECT_EQ(skin.font("@微软雅黑", 14), skin.font("微软雅黑", 14));
}

TEST(Skin, EmbeddedPicturesDecode) {
  Skin skin;
  ASSERT_TRUE(skin.gdi().ready());
  struct Case {
    const char* file;
    UINT width, height;
  };
  for (const Case& c : {Case{"window_skin.png", 555, 394}, Case{"logo.png", 256, 256},
                        Case{"super267_normal.png", 267, 60}, Case{"check_on.png", 15, 15}}) {
    gp::Image* image = skin.image(c.file);
    ASSERT_NE(image, nullptr) << c.file;
    UINT w = 0, h = 0;
    skin.gdi().GetImageWidth(image, &w);
    skin.gdi().GetImageHeight(image, &h);
    EXPECT_EQ(w, c.width) << c.file;
    EXPECT_EQ(h, c.height) << c.file;
  }
  EXPECT_EQ(skin.image("no_such_picture.png"), nullptr);
  EXPECT_EQ(ui_asset("no_such_picture.png").size, 0u);
  EXPECT_EQ(ui_asset("window_icon.ico").size, 4286u);
}

}  // namespace
