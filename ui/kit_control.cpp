#include "ui/kit_control.h"

#include "platform/runtime/codepage.h"
#include "platform/runtime/window_text.h"
#include "ui/back_buffer.h"
#include "ui/skin.h"

KitControl::KitControl(KitHost& owner, const ControlDescription& description)
    : owner_(owner), description_(description), state_(initial_state(description)) {}

bool KitControl::create(HWND parent) {
  if (!register_class(class_name())) return false;
  RECT place{description_.left, description_.top, description_.left + description_.width,
             description_.top + description_.height};
  if (!create_window(0, class_name(), wide_from_cp936(state_.text),
                     WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | extra_style(), place, parent))
    return false;
  created();
  return true;
}

Value KitControl::get(int property) { return read_property(description_.type, state_, property); }

void KitControl::set(int property, const Value& value) {
  if (write_property(description_.type, state_, property, value)) state_changed(property);
}

void KitControl::state_changed(int property) {
  if (hwnd_ && property == caption_property(description_.type))
    set_window_text(hwnd_, state_.text);
  if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

EventResult KitControl::raise(int event, const EventArgs& args) {
  return owner_.raise(description_.number, event, args);
}

Skin& KitControl::skin() { return owner_.skin(); }

// Wine hands a window's drawing to the display when the thread waits for messages, and at the
// end of every window's paint once 50 ms have passed since such a wait. A wait of no time for
// nothing in particular hands it over now; it takes no message from the queue and runs no handler.
static void hand_drawing_to_display() { MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0); }

void KitControl::redraw_now() {
  if (!hwnd_) return;
  // The wait before starts those 50 ms afresh (a handler may have worked for long since the
  // last one), so the paints of this control and its children reach the display together at
  // the wait after, not one control at a time.
  hand_drawing_to_display();
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  hand_drawing_to_display();
}

void KitControl::paint_message() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT client;
  GetClientRect(hwnd_, &client);
  {
    BackBuffer buffer(dc, client.right, client.bottom);
    owner_.copy_background(buffer.dc(), hwnd_, client);
    paint(buffer.dc(), client);
    buffer.present(dc);
  }
  EndPaint(hwnd_, &ps);
}

void KitControl::pointer_moved() {
  if (hot_) return;
  hot_ = true;
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_, 0};
  TrackMouseEvent(&track);
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void KitControl::pointer_left() {
  hot_ = false;
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void KitControl::button_down(POINT at, UINT keys) {
  held_ = true;
  SetCapture(hwnd_);
  InvalidateRect(hwnd_, nullptr, FALSE);
  pressed(at, keys);
}

void KitControl::button_up(POINT at) {
  bool was_held = held_;
  held_ = false;
  if (GetCapture() == hwnd_) ReleaseCapture();
  InvalidateRect(hwnd_, nullptr, FALSE);
  RECT client;
  GetClientRect(hwnd_, &client);
  if (was_held && PtInRect(&client, at) && IsWindowVisible(hwnd_) && IsWindowEnabled(hwnd_)) clicked();
}

void KitControl::capture_lost() {
  if (!held_) return;
  held_ = false;
  InvalidateRect(hwnd_, nullptr, FALSE);
}

LRESULT KitControl::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      paint_message();
      return 0;
    case WM_MOUSEMOVE:
      pointer_moved();
      return 0;
    case WM_MOUSELEAVE:
      pointer_left();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      button_down(mouse_point(lparam), mouse_keys(wparam));
      return 0;
    case WM_LBUTTONUP:
      button_up(mouse_point(lparam));
      return 0;
    case WM_CAPTURECHANGED:
      capture_lost();
      return 0;
    case WM_ENABLE:
      InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    default:
      return DefWindowProcW(hwnd_, message, wparam, lparam);
  }
}
