#pragma once
// Pixels that the Windows tests read back: a 32-bit top-down bitmap drawn by the test, kept as
// 0x00RRGGBB values row by row.
#include <windows.h>

#include <cstdint>
#include <vector>

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> px;  // empty when the bitmap could not be made
  std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * width + x]; }
};

// Fills a width x height bitmap through draw(dc) and returns its pixels.
template <typename Draw>
Pixels draw_into_pixels(int width, int height, Draw draw) {
  Pixels out{width, height, {}};
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) {
    DeleteDC(dc);
    return out;
  }
  HGDIOBJ old = SelectObject(dc, bitmap);
  draw(dc);
  GdiFlush();
  const auto* p = static_cast<const std::uint32_t*>(bits);
  out.px.assign(p, p + static_cast<std::size_t>(width) * height);
  for (std::uint32_t& v : out.px) v &= 0xFFFFFF;
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return out;
}
