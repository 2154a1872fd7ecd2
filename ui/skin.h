#pragma once
// What the kit draws with: the decoded pictures (GDI+), the fonts (GDI, so that the system's
// font substitutes apply), and small drawing helpers over a device context.
#include <windows.h>

#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/bytes_value.h"
#include "ui/description_format/description_format.h"
#include "ui/gdiplus_api.h"
#include "ui/window_description.h"

class Skin {
 public:
  // The pictures come from `assets` (a loaded window description's), which must outlive the skin.
  explicit Skin(const AssetStore& assets);
  ~Skin();
  Skin(const Skin&) = delete;
  Skin& operator=(const Skin&) = delete;

  GdiPlus& gdi() { return gdi_; }
  // The bytes of an asset by name; empty when there is none.
  BytesView asset(std::string_view name) const;
  // The image of an asset, decoded once; nullptr when it is missing or cannot be decoded.
  gp::Image* image(std::string_view name);
  // The image of an image set's entry by position; nullptr when absent.
  gp::Image* image(const ImageSet* set, std::size_t i);
  // The font of a stored font record, or the kit's default font for nullptr.
  HFONT font(const FontAsset* font);
  HFONT font(const char* face, int size, int weight = FW_NORMAL);

 private:
  const AssetStore& assets_;
  GdiPlus gdi_;
  std::map<std::string, gp::Image*, std::less<>> images_;
  std::map<std::string, HFONT> fonts_;
};

// GDI+ drawing on a device context; the GDI+ object is released at scope end, so GDI text
// drawn afterwards lands on top.
class Canvas {
 public:
  Canvas(GdiPlus& gdi, HDC dc);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The whole image stretched to dest.
  void image(gp::Image* image, const RECT& dest);
  // Corners of margin pixels kept at their size, edges and middle stretched.
  void nine(gp::Image* image, const RECT& dest, int margin);
  void fill_rounded(const RECT& r, float radius, gp::ARGB colour);

 private:
  // The source part (sx, sy, sw, sh) of image into the destination part (x, y, w, h).
  void draw(gp::Image* image, int x, int y, int w, int h, int sx, int sy, int sw, int sh);

  GdiPlus& gdi_;
  gp::Graphics* g_ = nullptr;
  int interpolation_ = -1;
};

// A code page 936 text in a font and colour (DrawTextW flags), background left as it is.
void draw_text(HDC dc, HFONT font, COLORREF colour, RECT r, std::string_view text, UINT format);

// An off-screen bitmap of a window's size; present() copies it to the window's DC.
class BackBuffer {
 public:
  BackBuffer(HDC target, int width, int height);
  ~BackBuffer();
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;
  HDC dc() const { return dc_; }
  // False when the system gave no memory DC or bitmap for it.
  bool ready() const { return dc_ && bitmap_; }
  void present(HDC target) const;

 private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
};
