#include "ui/skin.h"

#include <algorithm>

#include "platform/runtime/codepage.h"

namespace {

// A stream over a copy of the bytes, which GDI+ keeps for as long as the image lives.
gp::Image* decode(GdiPlus& gdi, BytesView bytes) {
  if (!bytes.size || !gdi.ready()) return nullptr;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size);
  if (!memory) return nullptr;
  if (void* p = GlobalLock(memory)) {
    std::copy(bytes.data, bytes.data + bytes.size, static_cast<std::uint8_t*>(p));
    GlobalUnlock(memory);
  }
  ComPtr<IStream> stream;
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, stream.receive()))) {
    GlobalFree(memory);
    return nullptr;
  }
  gp::Image* image = nullptr;
  if (gdi.CreateBitmapFromStream(stream.get(), &image) != gp::Ok) return nullptr;
  return image;
}

}  // namespace

Skin::Skin(const AssetStore& assets) : assets_(assets) {}

Skin::~Skin() {
  for (auto& [name, image] : images_)
    if (image) gdi_.DisposeImage(image);
  for (auto& [key, font] : fonts_) DeleteObject(font);
}

BytesView Skin::asset(std::string_view name) const {
  auto it = assets_.find(std::string(name));
  if (it == assets_.end()) return {};
  return BytesView{it->second.data(), static_cast<std::uint32_t>(it->second.size())};
}

gp::Image* Skin::image(std::string_view name) {
  auto it = images_.find(name);
  if (it != images_.end()) return it->second;
  gp::Image* image = decode(gdi_, asset(name));
  images_.emplace(std::string(name), image);
  return image;
}

gp::Image* Skin::image(const ImageSet* set, std::size_t i) {
  if (!set || i >= set->images.size()) return nullptr;
  return image(set->images[i]);
}

HFONT Skin::font(const FontAsset* font) {
  if (!font || font->face.empty()) return this->font("宋体", 12);
  int weight = font->more.empty() ? FW_NORMAL : font->more[0];
  return this->font(font->face.c_str(), font->size, weight);
}

HFONT Skin::font(const char* face, int size, int weight) {
  // A face stored with a leading "@" names the vertical-writing form of the font; the kit writes
  // horizontally, so it takes the font itself.
  std::string name = face[0] == '@' ? face + 1 : face;
  std::string key = name + "|" + std::to_string(size) + "|" + std::to_string(weight);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  LOGFONTW lf{};
  lf.lfHeight = -size;
  lf.lfWeight = weight;
  // GB2312 makes the font mapper fall back to a face with Chinese glyphs when this one is missing.
  lf.lfCharSet = GB2312_CHARSET;
  lf.lfOutPrecision = OUT_TT_PRECIS;
  lf.lfQuality = ANTIALIASED_QUALITY;
  std::wstring wide = wide_from_cp936(name);
  wcsncpy(lf.lfFaceName, wide.c_str(), LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&lf);
  fonts_.emplace(key, font);
  return font;
}

Canvas::Canvas(GdiPlus& gdi, HDC dc) : gdi_(gdi) {
  if (!gdi_.ready() || gdi_.CreateFromHDC(dc, &g_) != gp::Ok) {
    g_ = nullptr;
    return;
  }
  gdi_.SetSmoothingMode(g_, gp::SmoothingModeAntiAlias);
  gdi_.SetPixelOffsetMode(g_, gp::PixelOffsetModeHalf);
}

void Canvas::draw(gp::Image* image, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
  // A piece drawn at its own size is copied pixel for pixel; only a stretched one is resampled.
  // (Wine has no high-quality bicubic mode: it reports it as unimplemented and resamples anyway.)
  int mode = w == sw && h == sh ? gp::InterpolationModeNearestNeighbor : gp::InterpolationModeHighQualityBicubic;
  if (mode != interpolation_) {
    gdi_.SetInterpolationMode(g_, mode);
    interpolation_ = mode;
  }
  gdi_.DrawImageRectRectI(g_, image, x, y, w, h, sx, sy, sw, sh, gp::UnitPixel, nullptr, nullptr, nullptr);
}

Canvas::~Canvas() {
  if (g_) gdi_.DeleteGraphics(g_);
}

void Canvas::image(gp::Image* image, const RECT& d) {
  if (!g_ || !image) return;
  UINT w = 0, h = 0;
  gdi_.GetImageWidth(image, &w);
  gdi_.GetImageHeight(image, &h);
  draw(image, d.left, d.top, d.right - d.left, d.bottom - d.top, 0, 0, static_cast<int>(w), static_cast<int>(h));
}

void Canvas::nine(gp::Image* image, const RECT& d, int m) {
  if (!g_ || !image) return;
  UINT w = 0, h = 0;
  gdi_.GetImageWidth(image, &w);
  gdi_.GetImageHeight(image, &h);
  int sw = static_cast<int>(w), sh = static_cast<int>(h);
  int dw = d.right - d.left, dh = d.bottom - d.top;
  m = std::min({m, sw / 2, sh / 2, dw / 2, dh / 2});
  const int sx[4] = {0, m, sw - m, sw}, sy[4] = {0, m, sh - m, sh};
  const int dx[4] = {d.left, d.left + m, d.right - m, d.right};
  const int dy[4] = {d.top, d.top + m, d.bottom - m, d.bottom};
  // The whole image stretched underneath: where the pieces' edges round apart (Wine leaves the
  // first column of a stretched piece uncovered), the stretched image shows, not a seam.
  Canvas::image(image, d);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      int w_src = sx[col + 1] - sx[col], h_src = sy[row + 1] - sy[row];
      int w_dst = dx[col + 1] - dx[col], h_dst = dy[row + 1] - dy[row];
      if (w_src <= 0 || h_src <= 0 || w_dst <= 0 || h_dst <= 0) continue;
      draw(image, dx[col], dy[row], w_dst, h_dst, sx[col], sy[row], w_src, h_src);
    }
}

void Canvas::fill_rounded(const RECT& r, float radius, gp::ARGB colour) {
  if (!g_) return;
  gp::Brush* brush = nullptr;
  if (gdi_.CreateSolidFill(colour, &brush) != gp::Ok) return;
  gp::Path* path = nullptr;
  if (gdi_.CreatePath(gp::FillModeAlternate, &path) == gp::Ok) {
    float l = static_cast<float>(r.left), t = static_cast<float>(r.top);
    float w = static_cast<float>(r.right - r.left), h = static_cast<float>(r.bottom - r.top);
    float d = std::min({radius * 2, w, h});
    gdi_.AddPathArc(path, l, t, d, d, 180, 90);
    gdi_.AddPathArc(path, l + w - d, t, d, d, 270, 90);
    gdi_.AddPathArc(path, l + w - d, t + h - d, d, d, 0, 90);
    gdi_.AddPathArc(path, l, t + h - d, d, d, 90, 90);
    gdi_.ClosePathFigure(path);
    gdi_.FillPath(g_, brush, path);
    gdi_.DeletePath(path);
  }
  gdi_.DeleteBrush(brush);
}

void draw_text(HDC dc, HFONT font, COLORREF colour, RECT r, std::string_view text, UINT format) {
  std::wstring wide = wide_from_cp936(text);
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &r, format | DT_NOPREFIX);
  SelectObject(dc, old);
}

BackBuffer::BackBuffer(HDC target, int width, int height) : width_(width), height_(height) {
  dc_ = CreateCompatibleDC(target);
  bitmap_ = CreateCompatibleBitmap(target, std::max(width, 1), std::max(height, 1));
  old_ = SelectObject(dc_, bitmap_);
}

BackBuffer::~BackBuffer() {
  SelectObject(dc_, old_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void BackBuffer::present(HDC target) const { BitBlt(target, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY); }
