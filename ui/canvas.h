#pragma once
#include <windows.h>

#include "ui/gdiplus_api.h"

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
