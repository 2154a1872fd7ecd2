/*
 * Draws a progress bar as a rounded track with a filled part in proportion to position over
 * maximum. It redraws at once when either value changes and answers the progress-bar position and
 * range queries.
 */
#include <windows.h>
#include <commctrl.h>

#include "ui/canvas.h"
#include "ui/kit_types.h"
#include "ui/skin.h"
#include "ui/window_numbers.h"

void KitProgressBar::paint(HDC dc, const RECT& client) {
  Canvas canvas(skin().gdi(), dc);
  float radius = static_cast<float>(client.bottom) / 2;
  canvas.fill_rounded(client, radius, 0xFFE3EAF2);
  if (state_.maximum > 0 && state_.position > 0) {
    // The product is formed in long long: a width of 200, position 30 and maximum 100 give 60.
    long width = static_cast<long>(static_cast<long long>(client.right) * state_.position / state_.maximum);
    if (width < client.bottom) width = client.bottom;  // the rounded ends need the bar's height
    canvas.fill_rounded(RECT{0, 0, width, client.bottom}, radius, 0xFF1E88E5);
  }
}

void KitProgressBar::state_changed(int property) {
  KitControl::state_changed(property);
  if (property == progress::position || property == progress::maximum) redraw_now();
}

LRESULT KitProgressBar::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == PBM_GETPOS) return state_.position;
  // A nonzero wparam asks for the low limit, which is always 0.
  if (message == PBM_GETRANGE) return wparam ? 0 : state_.maximum;
  return KitControl::handle(message, wparam, lparam);
}
