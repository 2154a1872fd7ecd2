#pragma once
// What the kit draws with: the decoded pictures (GDI+) and the fonts (GDI, so that the system's
// font substitutes apply), each made once and kept for the window's life.
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/bytes_value.h"
#include "platform/runtime/handles.h"
#include "ui/description_format/description_format.h"
#include "ui/gdiplus_api.h"
#include "ui/window_description.h"

// A decoded picture, disposed of through the GDI+ binding that decoded it.
struct ImageDisposer {
  GdiPlus* gdi;
  void operator()(gp::Image* image) const { gdi->DisposeImage(image); }
};
using OwnedImage = std::unique_ptr<gp::Image, ImageDisposer>;

class Skin {
 public:
  // The pictures come from `assets` (a loaded window description's), which must outlive the skin.
  explicit Skin(const AssetStore& assets);
  ~Skin();
  Skin(const Skin&) = delete;
  Skin& operator=(const Skin&) = delete;

  GdiPlus& gdi() { return gdi_; }
  // The bytes of an asset by name; empty when there is none.
  BytesView asset(std::string_view name) const;
  // The image of an asset, decoded once; nullptr when it is missing or cannot be decoded.
  gp::Image* image(std::string_view name);
  // The image of an image set's entry by position; nullptr when absent.
  gp::Image* image(const ImageSet* set, std::size_t i);
  // The font of a stored font record, or the kit's default font for nullptr.
  HFONT font(const FontAsset* font);
  HFONT font(const char* face, int size, int weight = FW_NORMAL);

 private:
  const AssetStore& assets_;
  GdiPlus gdi_;
  // Declared after gdi_: the pictures are disposed of while GDI+ is still loaded.
  std::map<std::string, OwnedImage, std::less<>> images_;
  std::map<std::string, Font> fonts_;
};
