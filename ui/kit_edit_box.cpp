/*
 * Wraps a Windows EDIT child in the kit's painted frame. The edit holds the content text, which
 * the content property reads and writes through it. The frame learns of focus from the edit's
 * WM_COMMAND notifications and uses it to choose which frame image to draw. A click on the frame
 * outside the edit moves focus into it.
 */
#include "platform/runtime/codepage.h"
#include "platform/runtime/window_text.h"
#include "ui/canvas.h"
#include "ui/description_lookup.h"
#include "ui/kit_types.h"
#include "ui/skin.h"
#include "ui/window_numbers.h"

namespace {
constexpr int kInsetX = 7;
constexpr int kLine = 16;
}  // namespace

void KitEditBox::created() {
  // The frame keeps no caption of its own; the content is the edit's text.
  SetWindowTextW(hwnd_, L"");
  RECT client;
  GetClientRect(hwnd_, &client);
  // The edit is centred vertically with kInsetX pixels on each side; a client 30 high gives top
  // (30 - 16) / 2 = 7.
  int top = (client.bottom - kLine) / 2;
  edit_ = CreateWindowExW(0, L"EDIT", wide_from_cp936(state_.text).c_str(),
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, kInsetX, top,
                          client.right - 2 * kInsetX, kLine, hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The edit gets the skin's font for the edit font setting, without redrawing.
  SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(skin().font(font_setting(description_, edit::font))), FALSE);
}

Value KitEditBox::get(int property) {
  // Reads 1 when the edit's wide text would lose characters in code page 936, as the codepage
  // helper judges it.
  if (property == edit::characters_lost)
    return edit_ && loses_characters_in_cp936(wide_window_text(edit_)) ? 1 : 0;
  // Other properties, and content before the edit exists, come from the stored state.
  if (property != edit::content || !edit_) return KitControl::get(property);
  return window_text(edit_);
}

void KitEditBox::set(int property, const Value& value) {
  if (property != edit::content) return KitControl::set(property, value);
  // The state keeps the text as well, so a write before created() reaches the edit when it is
  // made.
  state_.text = value.to_text();
  if (edit_) set_window_text(edit_, state_.text);
}

void KitEditBox::paint(HDC dc, const RECT& client) {
  const ImageSet* set = image_setting(description_, edit::skin);
  // Frames: normal, under the pointer, focused, disabled.
  std::size_t index = !enabled() ? 3 : focused_ ? 2 : hot() ? 1 : 0;
  Canvas canvas(skin().gdi(), dc);
  canvas.nine(skin().image(set, index), client, 4);
}

void KitEditBox::pressed(POINT, UINT) {
  if (edit_) SetFocus(edit_);
}

LRESULT KitEditBox::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    // The edit asks its parent for colours: the setting's text colour on white. The static message
    // is the one a disabled or read-only edit sends.
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, static_cast<COLORREF>(int_setting(description_, edit::colour, 0)));
      SetBkColor(dc, RGB(255, 255, 255));
      return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    case WM_COMMAND:
      // Only focus notifications from this edit change the frame; every WM_COMMAND returns 0.
      if (reinterpret_cast<HWND>(lparam) == edit_ && (HIWORD(wparam) == EN_SETFOCUS || HIWORD(wparam) == EN_KILLFOCUS)) {
        focused_ = HIWORD(wparam) == EN_SETFOCUS;
        InvalidateRect(hwnd_, nullptr, FALSE);
      }
      return 0;
    default:
      return KitControl::handle(message, wparam, lparam);
  }
}
