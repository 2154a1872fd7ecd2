/*
 * Draws the kit's check box as a kBox-square image at the left, centred vertically, with its text
 * kGap pixels to the right, and flips the tick on click. BM_GETCHECK reports the tick.
 */
#include "ui/canvas.h"
#include "ui/description_lookup.h"
#include "ui/draw_text.h"
#include "ui/kit_types.h"
#include "ui/skin.h"
#include "ui/window_numbers.h"

namespace {
constexpr int kBox = 15;
constexpr int kGap = 4;
}  // namespace

void KitCheckBox::paint(HDC dc, const RECT& client) {
  const ImageSet* set = image_setting(description_, check::skin);
  bool on = state_.ticked != 0;
  std::size_t index;
  // A two-image set shows only the tick. Otherwise, disabled uses 4 or 5; an unticked press uses 6
  // when the set has it; and otherwise ticked adds 2 and hot adds 1, so ticked and hot gives 3.
  if (set && set->images.size() == 2) {
    index = on ? 1 : 0;  // one image per tick state
  } else if (!enabled()) {
    index = on ? 5 : 4;
  } else if (held() && hot() && set && set->images.size() > 6 && !on) {
    index = 6;
  } else {
    index = (on ? 2 : 0) + (hot() ? 1 : 0);
  }
  // A client height of 25 gives a top of (25 - 15) / 2 = 5.
  int top = (client.bottom - kBox) / 2;
  {
    Canvas canvas(skin().gdi(), dc);
    canvas.image(skin().image(set, index), RECT{0, top, kBox, top + kBox});
  }
  RECT text{kBox + kGap, 0, client.right, client.bottom};
  COLORREF colour = static_cast<COLORREF>(int_setting(description_, check::colour, 0));
  draw_text(dc, skin().font(nullptr), colour, text, state_.text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void KitCheckBox::clicked() {
  // The tick flips and is shown before the click event, so the handler reads the new state.
  state_.ticked = state_.ticked ? 0 : 1;
  redraw_now();
  raise(evt::click);
}

LRESULT KitCheckBox::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == BM_GETCHECK) return state_.ticked ? BST_CHECKED : BST_UNCHECKED;
  return KitControl::handle(message, wparam, lparam);
}
