/*
 * Drawing goes to a memory DC holding a bitmap compatible with the target.
 */
#include "ui/back_buffer.h"

#include <algorithm>

BackBuffer::BackBuffer(HDC target, int width, int height)
    : width_(width),
      height_(height),
      dc_(CreateCompatibleDC(target)),
      bitmap_(CreateCompatibleBitmap(target, std::max(width, 1), std::max(height, 1))),
      selected_(dc_.get(), bitmap_.get()) {}

void BackBuffer::present(HDC target) const { BitBlt(target, 0, 0, width_, height_, dc(), 0, 0, SRCCOPY); }
