#include "ui/canvas.h"
#include "ui/description_lookup.h"
#include "ui/draw_text.h"
#include "ui/kit_types.h"
#include "ui/skin.h"
#include "ui/window_numbers.h"

void KitPages::paint(HDC dc, const RECT& client) {
  // The page area comes with the window's background; the page headers lie in the strip along
  // the bottom edge.
  const ImageSet* set = image_setting(description_, pages::skin);
  int strip = int_setting(description_, pages::header_strip, 40);
  int width = int_setting(description_, pages::header_width, 95);
  const Setting* titles = find_setting(description_, pages::titles);
  const auto* list = titles ? std::get_if<std::vector<PageInfo>>(titles) : nullptr;
  if (!list) return;
  HFONT font = skin().font(font_setting(description_, pages::header_font));
  // The part of the page control that the window shows: headers below its edge are not drawn.
  RECT shown;
  GetClientRect(GetParent(hwnd_), &shown);
  MapWindowPoints(GetParent(hwnd_), hwnd_, reinterpret_cast<POINT*>(&shown), 2);
  for (std::size_t i = 0; i < list->size(); ++i) {
    RECT header{static_cast<LONG>(i) * width, client.bottom - strip, static_cast<LONG>(i + 1) * width, client.bottom};
    RECT seen;
    if (!IntersectRect(&seen, &header, &shown)) continue;
    {
      Canvas canvas(skin().gdi(), dc);
      canvas.nine(skin().image(set, 1), header, 3);
    }
    COLORREF colour = static_cast<std::int32_t>(i + 1) == state_.page ? RGB(30, 136, 229) : RGB(96, 96, 96);
    draw_text(dc, font, colour, header, (*list)[i].title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

void KitPages::state_changed(int property) {
  KitControl::state_changed(property);
  if (property != pages::current) return;
  owner_.show_page(number(), state_.page);
  // The whole page at once, its controls and the background where the old page's were.
  redraw_now();
}

LRESULT KitPages::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  // Between its controls the page area is part of the frame: a drag there moves the window.
  if (message == WM_NCHITTEST) return HTTRANSPARENT;
  return KitControl::handle(message, wparam, lparam);
}
