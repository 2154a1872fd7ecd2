#include "ui/canvas.h"
#include "ui/description_lookup.h"
#include "ui/kit_types.h"
#include "ui/skin.h"
#include "ui/window_numbers.h"

bool in_background_picture(const ControlDescription& box) {
  return box.type == ControlType::图片框EX && box.parent == 0;
}

void draw_picture_box(Skin& skin, HDC dc, const ControlDescription& box, const RECT& place) {
  Canvas canvas(skin.gdi(), dc);
  canvas.image(skin.image(image_setting(box, picture::skin), 0), place);
  const Setting* picture = find_setting(box, picture::file);
  const auto* file = picture ? std::get_if<AssetFile>(picture) : nullptr;
  if (file) canvas.image(skin.image(file->name), place);
}

void KitPictureBox::paint(HDC dc, const RECT& client) {
  // On the window itself the box is part of the window's background picture, drawn there once.
  if (!in_background_picture(description_)) draw_picture_box(skin(), dc, description_, client);
}

LRESULT KitPictureBox::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  // The picture is part of the frame: a drag on it moves the window.
  if (message == WM_NCHITTEST) return HTTRANSPARENT;
  return KitControl::handle(message, wparam, lparam);
}
