#include "ui/canvas.h"

#include <algorithm>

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
