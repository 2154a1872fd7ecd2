/*
 * Draws a title-bar button from the image set it is given and, on click, closes or minimises the
 * top-level window that holds it.
 */
#include "ui/canvas.h"
#include "ui/kit_types.h"
#include "ui/skin.h"

KitTitleButton::KitTitleButton(KitHost& owner, const ControlDescription& description,
                               const ImageSet* images, std::int32_t identifier)
    : KitControl(owner, description), images_(images), identifier_(identifier) {}

void KitTitleButton::paint(HDC dc, const RECT& client) {
  // Images: normal, under the pointer, pressed.
  std::size_t index = held() && hot() ? 2 : hot() || held() ? 1 : 0;
  Canvas canvas(skin().gdi(), dc);
  canvas.image(skin().image(images_, index), client);
}

void KitTitleButton::clicked() {
  HWND window = GetAncestor(hwnd_, GA_ROOT);
  // WM_CLOSE is posted so the close goes through the window's own close handling; every other
  // identifier minimises.
  if (identifier_ == -1)
    PostMessageW(window, WM_CLOSE, 0, 0);
  else
    ShowWindow(window, SW_MINIMIZE);
}
