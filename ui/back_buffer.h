#pragma once
#include <windows.h>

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
