/*
 * Draws a label's text as a single line, left-aligned and vertically centred. A link label shows
 * the hand cursor and changes colour while hot or pressed. A press raises the left-down event with
 * the point and key flags.
 */
#include "ui/description_lookup.h"
#include "ui/draw_text.h"
#include "ui/kit_types.h"
#include "ui/skin.h"
#include "ui/window_numbers.h"

bool KitLabel::link() const { return int_setting(description_, label::link, 0) != 0; }

void KitLabel::paint(HDC dc, const RECT& client) {
  COLORREF colour = static_cast<COLORREF>(int_setting(description_, label::colour, 0));
  // Pressed takes precedence over hot, and a missing pressed or hot colour falls back to the
  // normal colour.
  if (link() && held()) {
    colour = static_cast<COLORREF>(int_setting(description_, label::pressed_colour, static_cast<std::int32_t>(colour)));
  } else if (link() && hot()) {
    colour = static_cast<COLORREF>(int_setting(description_, label::hot_colour, static_cast<std::int32_t>(colour)));
  }
  draw_text(dc, skin().font(font_setting(description_, label::font)), colour, client, state_.text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void KitLabel::pressed(POINT at, UINT keys) {
  // The handlers take the place packed as the mouse message carries it: x low, y high.
  raise(evt::left_down, {static_cast<std::int32_t>(MAKELONG(at.x, at.y)), static_cast<std::int32_t>(keys)});
}

LRESULT KitLabel::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  // Returning TRUE keeps the default handling from resetting the cursor; labels that are not links
  // get the default handling.
  if (message == WM_SETCURSOR && link()) {
    SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
    return TRUE;
  }
  return KitControl::handle(message, wparam, lparam);
}
