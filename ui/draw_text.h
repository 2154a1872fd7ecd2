#pragma once
#include <windows.h>

#include <string_view>

// A code page 936 text in a font and colour (DrawTextW flags), background left as it is.
void draw_text(HDC dc, HFONT font, COLORREF colour, RECT r, std::string_view text, UINT format);
