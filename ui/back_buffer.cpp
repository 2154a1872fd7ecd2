#include "ui/back_buffer.h"

#include <algorithm>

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
