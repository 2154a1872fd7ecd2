#include "ui/skin.h"

#include <algorithm>

#include "platform/runtime/codepage.h"

namespace {

// A stream over a copy of the bytes, which GDI+ keeps for as long as the image lives.
gp::Image* decode(GdiPlus& gdi, BytesView bytes) {
  if (!bytes.size || !gdi.ready()) return nullptr;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size);
  if (!memory) return nullptr;
  if (void* p = GlobalLock(memory)) {
    std::copy(bytes.data, bytes.data + bytes.size, static_cast<std::uint8_t*>(p));
    GlobalUnlock(memory);
  }
  ComPtr<IStream> stream;
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, stream.receive()))) {
    GlobalFree(memory);
    return nullptr;
  }
  gp::Image* image = nullptr;
  if (gdi.CreateBitmapFromStream(stream.get(), &image) != gp::Ok) return nullptr;
  return image;
}

}  // namespace

Skin::Skin(const AssetStore& assets) : assets_(assets) {}

Skin::~Skin() = default;

BytesView Skin::asset(std::string_view name) const {
  auto it = assets_.find(std::string(name));
  if (it == assets_.end()) return {};
  return BytesView{it->second.data(), static_cast<std::uint32_t>(it->second.size())};
}

gp::Image* Skin::image(std::string_view name) {
  auto it = images_.find(name);
  if (it != images_.end()) return it->second.get();
  OwnedImage image(decode(gdi_, asset(name)), ImageDisposer{&gdi_});
  return images_.emplace(std::string(name), std::move(image)).first->second.get();
}

gp::Image* Skin::image(const ImageSet* set, std::size_t i) {
  if (!set || i >= set->images.size()) return nullptr;
  return image(set->images[i]);
}

HFONT Skin::font(const FontAsset* font) {
  if (!font || font->face.empty()) return this->font("宋体", 12);
  int weight = font->more.empty() ? FW_NORMAL : font->more[0];
  return this->font(font->face.c_str(), font->size, weight);
}

HFONT Skin::font(const char* face, int size, int weight) {
  // A face stored with a leading "@" names the vertical-writing form of the font; the kit writes
  // horizontally, so it takes the font itself.
  std::string name = face[0] == '@' ? face + 1 : face;
  std::string key = name + "|" + std::to_string(size) + "|" + std::to_string(weight);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  LOGFONTW lf{};
  lf.lfHeight = -size;
  lf.lfWeight = weight;
  // GB2312 makes the font mapper fall back to a face with Chinese glyphs when this one is missing.
  lf.lfCharSet = GB2312_CHARSET;
  lf.lfOutPrecision = OUT_TT_PRECIS;
  lf.lfQuality = ANTIALIASED_QUALITY;
  std::wstring wide = wide_from_cp936(name);
  wcsncpy(lf.lfFaceName, wide.c_str(), LF_FACESIZE - 1);
  return fonts_.emplace(key, Font(CreateFontIndirectW(&lf))).first->second.get();
}
