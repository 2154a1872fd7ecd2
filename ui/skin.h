#pragma once
// What the kit draws with: the decoded pictures (GDI+) and the fonts (GDI, so that the system's
// font substitutes apply), each made once and kept for the window's life.
#include <windows.h>

#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/bytes_value.h"
#include "ui/description_format/description_format.h"
#include "ui/gdiplus_api.h"
#include "ui/window_description.h"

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
  std::map<std::string, gp::Image*, std::less<>> images_;
  std::map<std::string, HFONT> fonts_;
};
