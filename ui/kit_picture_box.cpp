#include "ui/description_lookup.h"
#include "ui/kit_types.h"
#include "ui/skin.h"

void KitPictureBox::paint(HDC dc, const RECT& client) {
  Canvas canvas(skin().gdi(), dc);
  canvas.image(skin().image(image_setting(description_, 13), 0), client);
  const Setting* picture = find_setting(description_, 12);
  const auto* file = picture ? std::get_if<AssetFile>(picture) : nullptr;
  if (file) canvas.image(skin().image(file->name), client);
}

LRESULT KitPictureBox::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  // The picture is part of the frame: a drag on it moves the window.
  if (message == WM_NCHITTEST) return HTTRANSPARENT;
  return KitControl::handle(message, wparam, lparam);
}
