#pragma once
// GDI+ bound at run time from the system folder only: the program imports nothing from
// gdiplus.dll, so a gdiplus.dll placed beside it is never loaded. One GdiPlus object owns the
// module and the GDI+ session; its members are the flat API entry points the kit uses.
#include <windows.h>
#include <objidl.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/runtime/handles.h"

namespace gp {
using Status = int;
struct Graphics;
struct Image;
struct Brush;
struct Path;
using ARGB = std::uint32_t;
constexpr Status Ok = 0;
constexpr int UnitPixel = 2;
constexpr int SmoothingModeAntiAlias = 4;
constexpr int InterpolationModeNearestNeighbor = 5;
constexpr int InterpolationModeHighQualityBicubic = 7;
constexpr int PixelOffsetModeHalf = 4;
constexpr int FillModeAlternate = 0;

struct StartupInput {
  UINT32 version = 1;
  void* debug_callback = nullptr;
  BOOL suppress_background_thread = FALSE;
  BOOL suppress_external_codecs = FALSE;
};
}  // namespace gp

class GdiPlus {
 public:
  GdiPlus();
  ~GdiPlus();
  GdiPlus(const GdiPlus&) = delete;
  GdiPlus& operator=(const GdiPlus&) = delete;

  // False when the DLL or one of its entry points is missing or the session did not start.
  bool ready() const { return started_; }
  // Why it is not ready, for the run time's error box; empty when ready.
  const std::string& failure() const { return failure_; }

  gp::Status(WINAPI* CreateFromHDC)(HDC, gp::Graphics**) = nullptr;
  gp::Status(WINAPI* DeleteGraphics)(gp::Graphics*) = nullptr;
  gp::Status(WINAPI* SetSmoothingMode)(gp::Graphics*, int) = nullptr;
  gp::Status(WINAPI* SetInterpolationMode)(gp::Graphics*, int) = nullptr;
  gp::Status(WINAPI* SetPixelOffsetMode)(gp::Graphics*, int) = nullptr;
  gp::Status(WINAPI* CreateBitmapFromStream)(IStream*, gp::Image**) = nullptr;
  gp::Status(WINAPI* DisposeImage)(gp::Image*) = nullptr;
  gp::Status(WINAPI* GetImageWidth)(gp::Image*, UINT*) = nullptr;
  gp::Status(WINAPI* GetImageHeight)(gp::Image*, UINT*) = nullptr;
  gp::Status(WINAPI* DrawImageRectI)(gp::Graphics*, gp::Image*, INT, INT, INT, INT) = nullptr;
  gp::Status(WINAPI* DrawImageRectRectI)(gp::Graphics*, gp::Image*, INT, INT, INT, INT, INT, INT, INT, INT,
                                         int, const void*, void*, void*) = nullptr;
  gp::Status(WINAPI* CreateSolidFill)(gp::ARGB, gp::Brush**) = nullptr;
  gp::Status(WINAPI* DeleteBrush)(gp::Brush*) = nullptr;
  gp::Status(WINAPI* FillRectangleI)(gp::Graphics*, gp::Brush*, INT, INT, INT, INT) = nullptr;
  gp::Status(WINAPI* CreatePath)(int, gp::Path**) = nullptr;
  gp::Status(WINAPI* DeletePath)(gp::Path*) = nullptr;
  gp::Status(WINAPI* AddPathArc)(gp::Path*, float, float, float, float, float, float) = nullptr;
  gp::Status(WINAPI* ClosePathFigure)(gp::Path*) = nullptr;
  gp::Status(WINAPI* FillPath)(gp::Graphics*, gp::Brush*, gp::Path*) = nullptr;

 private:
  template <typename F>
  bool bind(F& f, const char* name);

  // The DLLs that GDI+ loads only when it decodes its first picture, by bare name and along the
  // plain search order (the program's folder first); loaded here from the system folder
  // beforehand, so that GDI+ finds them loaded. Freed after gdiplus.dll.
  std::array<Module, 2> late_loads_;
  Module module_;
  ULONG_PTR token_ = 0;
  bool started_ = false;
  std::string failure_;
  gp::Status(WINAPI* startup_)(ULONG_PTR*, const gp::StartupInput*, void*) = nullptr;
  void(WINAPI* shutdown_)(ULONG_PTR) = nullptr;
};
