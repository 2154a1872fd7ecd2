// Test driver: grabs what the screen shows of the installer's window every 30 ms, as a user
// watching it would see it, and writes each frame that differs from the one before as a 24-bit
// BMP (frame-NNNN.bmp, window coordinates) into a folder.
//   frame_grab FOLDER SECONDS
// It writes FOLDER\ready once it grabs, and stops after SECONDS, when FOLDER\stop appears or
// when the window is gone. Exit 1 when the window was never found.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr DWORD kInterval = 30;  // ms between two grabs

struct Frame {
  int width = 0, height = 0;
  std::vector<std::uint8_t> bgr;  // bottom-up rows of 3 bytes a pixel, each row padded to 4 bytes
};

int row_bytes(int width) { return (width * 3 + 3) & ~3; }

bool grab(HWND window, Frame& frame) {
  RECT r;
  if (!GetWindowRect(window, &r)) return false;
  frame.width = r.right - r.left;
  frame.height = r.bottom - r.top;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = frame.width;
  bi.bmiHeader.biHeight = frame.height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool ok = bitmap != nullptr;
  if (ok) {
    HGDIOBJ old = SelectObject(dc, bitmap);
    ok = BitBlt(dc, 0, 0, frame.width, frame.height, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    const auto* p = static_cast<const std::uint8_t*>(bits);
    frame.bgr.assign(p, p + static_cast<std::size_t>(row_bytes(frame.width)) * frame.height);
    SelectObject(dc, old);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return ok;
}

bool write_bmp(const std::wstring& path, const Frame& frame) {
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = frame.width;
  info.biHeight = frame.height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = static_cast<DWORD>(file.bfOffBits + frame.bgr.size());
  FILE* f = _wfopen(path.c_str(), L"wb");
  if (!f) return false;
  bool ok = fwrite(&file, sizeof file, 1, f) == 1 && fwrite(&info, sizeof info, 1, f) == 1 &&
            fwrite(frame.bgr.data(), 1, frame.bgr.size(), f) == frame.bgr.size();
  return fclose(f) == 0 && ok;
}

bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: frame_grab FOLDER SECONDS\n");
    return 2;
  }
  std::wstring folder = argv[1];
  DWORD limit = static_cast<DWORD>(_wtoi(argv[2])) * 1000;
  HWND window = nullptr;
  DWORD start = GetTickCount();
  while (!(window = FindWindowW(L"UIKIT.Window", L"Vorn")) && GetTickCount() - start < limit) Sleep(kInterval);
  if (!window) return 1;
  if (FILE* f = _wfopen((folder + L"\\ready").c_str(), L"wb")) fclose(f);
  Frame last, frame;
  int written = 0;
  while (IsWindow(window) && GetTickCount() - start < limit && !exists(folder + L"\\stop")) {
    DWORD began = GetTickCount();
    if (grab(window, frame) && (frame.bgr != last.bgr || frame.width != last.width)) {
      wchar_t name[32];
      swprintf(name, 32, L"\\frame-%04d.bmp", written++);
      write_bmp(folder + name, frame);
      std::swap(last, frame);
    }
    DWORD spent = GetTickCount() - began;
    if (spent < kInterval) Sleep(kInterval - spent);
  }
  std::printf("%d frames\n", written);
  return 0;
}
