/*
 * Draws a code page 936 text as UTF-16 with DrawTextW; DT_NOPREFIX is always added, so an
 * ampersand is drawn as itself.
 */
#include "ui/draw_text.h"

#include <string>

#include "platform/runtime/codepage.h"
#include "platform/runtime/gdi_scopes.h"

void draw_text(HDC dc, HFONT font, COLORREF colour, RECT r, std::string_view text, UINT format) {
  std::wstring wide = wide_from_cp936(text);
  ScopedSelect selected(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &r, format | DT_NOPREFIX);
}
