#pragma once
#include <windows.h>

#include "platform/runtime/gdi_scopes.h"
#include "platform/runtime/handles.h"

// An off-screen bitmap of a window's size; present() copies it to the window's DC.
class BackBuffer {
 public:
  BackBuffer(HDC target, int width, int height);
  HDC dc() const { return dc_.get(); }
  // False when the system gave no memory DC or bitmap for it.
  bool ready() const { return dc_ && bitmap_; }
  void present(HDC target) const;

 private:
  int width_, height_;
  // In this order: the bitmap is selected out again before it and the DC are deleted.
  MemoryDc dc_;
  Bitmap bitmap_;
  ScopedSelect selected_;
};
