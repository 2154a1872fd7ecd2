/*
 * Loads gdiplus.dll from the system folder, binds the flat API entry points into the GdiPlus
 * members and starts a GDI+ session. The first failure met is kept in failure_ and leaves ready()
 * false.
 */
#include "ui/gdiplus_api.h"

#include <iterator>
#include <tuple>

#include "platform/runtime/system_dll.h"

template <typename F>
bool GdiPlus::bind(F& f, const char* name) {
  // Casting through void* turns the FARPROC into the member's function pointer type; failure_
  // keeps only the first missing name.
  f = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module_.get(), name)));
  if (!f && failure_.empty()) failure_ = std::string("gdiplus.dll 缺少 ") + name;
  return f != nullptr;
}

namespace {
constexpr const char* kLateLoads[] = {"windowscodecs.dll", "propsys.dll"};
}  // namespace

GdiPlus::GdiPlus() {
  static_assert(std::size(kLateLoads) == std::tuple_size_v<decltype(late_loads_)>);
  for (std::size_t i = 0; i < late_loads_.size(); ++i) late_loads_[i] = load_system_dll(kLateLoads[i]);
  module_ = load_system_dll("gdiplus.dll");
  if (!module_) {
    failure_ = "载入 gdiplus.dll 失败（系统错误 " + std::to_string(GetLastError()) + "）";
    return;
  }
  // The single & evaluates every bind, so each member is looked up even after one is missing,
  // whereas && would stop at the first.
  bool all = bind(startup_, "GdiplusStartup") & bind(shutdown_, "GdiplusShutdown") &
             bind(CreateFromHDC, "GdipCreateFromHDC") & bind(DeleteGraphics, "GdipDeleteGraphics") &
             bind(SetSmoothingMode, "GdipSetSmoothingMode") &
             bind(SetInterpolationMode, "GdipSetInterpolationMode") &
             bind(SetPixelOffsetMode, "GdipSetPixelOffsetMode") &
             bind(CreateBitmapFromStream, "GdipCreateBitmapFromStream") &
             bind(DisposeImage, "GdipDisposeImage") & bind(GetImageWidth, "GdipGetImageWidth") &
             bind(GetImageHeight, "GdipGetImageHeight") & bind(DrawImageRectI, "GdipDrawImageRectI") &
             bind(DrawImageRectRectI, "GdipDrawImageRectRectI") & bind(CreateSolidFill, "GdipCreateSolidFill") &
             bind(DeleteBrush, "GdipDeleteBrush") & bind(FillRectangleI, "GdipFillRectangleI") &
             bind(CreatePath, "GdipCreatePath") & bind(DeletePath, "GdipDeletePath") &
             bind(AddPathArc, "GdipAddPathArc") & bind(ClosePathFigure, "GdipClosePathFigure") &
             bind(FillPath, "GdipFillPath");
  if (!all) return;
  gp::StartupInput input;
  // Reached only when every entry point was bound. started_ becomes true only on gp::Ok; otherwise
  // the status number goes into failure_.
  gp::Status status = startup_(&token_, &input, nullptr);
  started_ = status == gp::Ok;
  if (!started_) failure_ = "GdiplusStartup 失败（状态 " + std::to_string(status) + "）";
}

GdiPlus::~GdiPlus() {
  // Only a session that started is shut down.
  if (started_) shutdown_(token_);
}
