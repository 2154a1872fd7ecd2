#include "ui/kit_control.h"

#include "platform/runtime/codepage.h"
#include "ui/skin.h"

KitControl::KitControl(KitHost& owner, const ControlDescription& description)
    : owner_(owner), description_(description), state_(initial_state(description)) {}

KitControl::~KitControl() {
  if (hwnd_) SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
}

bool KitControl::create(HWND parent) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  if (!GetClassInfoExW(instance, class_name(), &wc)) {
    wc = WNDCLASSEXW{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = window_proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = class_name();
    if (!RegisterClassExW(&wc)) return false;
  }
  std::wstring caption = wide_from_cp936(state_.text);
  hwnd_ = CreateWindowExW(0, class_name(), caption.c_str(), WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | extra_style(),
                          description_.left, description_.top, description_.width, description_.height,
                          parent, nullptr, instance, this);
  if (!hwnd_) return false;
  created();
  return true;
}

Value KitControl::get(int property) { return read_property(description_.type, state_, property); }

void KitControl::set(int property, const Value& value) {
  if (write_property(description_.type, state_, property, value)) state_changed(property);
}

void KitControl::state_changed(int property) {
  if (property == 8 && hwnd_) SetWindowTextW(hwnd_, wide_from_cp936(state_.text).c_str());
  if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

EventResult KitControl::raise(int event, const EventArgs& args) {
  return owner_.raise(description_.number, event, args);
}

Skin& KitControl::skin() { return owner_.skin(); }

void KitControl::redraw_now() {
  if (!hwnd_) return;
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // Wine hands a window's drawing to the display only while the thread waits for messages, or
  // at most every 50 ms while it paints. A wait of no time for nothing in particular hands it
  // over now; it takes no message from the queue and runs no handler.
  MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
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

LRESULT KitControl::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      paint_message();
      return 0;
    case WM_MOUSEMOVE:
      if (!hot_) {
        hot_ = true;
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_, 0};
        TrackMouseEvent(&track);
        InvalidateRect(hwnd_, nullptr, FALSE);
      }
      return 0;
    case WM_MOUSELEAVE:
      hot_ = false;
      InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      held_ = true;
      SetCapture(hwnd_);
      InvalidateRect(hwnd_, nullptr, FALSE);
      pressed(wparam, lparam);
      return 0;
    case WM_LBUTTONUP: {
      bool was_held = held_;
      held_ = false;
      if (GetCapture() == hwnd_) ReleaseCapture();
      InvalidateRect(hwnd_, nullptr, FALSE);
      POINT p{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
      RECT client;
      GetClientRect(hwnd_, &client);
      if (was_held && PtInRect(&client, p) && IsWindowVisible(hwnd_) && IsWindowEnabled(hwnd_)) clicked();
      return 0;
    }
    case WM_CAPTURECHANGED:
      if (held_) {
        held_ = false;
        InvalidateRect(hwnd_, nullptr, FALSE);
      }
      return 0;
    case WM_ENABLE:
      InvalidateRect(hwnd_, nullptr, FALSE);
      return 0;
    default:
      return DefWindowProcW(hwnd_, message, wparam, lparam);
  }
}

LRESULT CALLBACK KitControl::window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lparam);
    auto* self = static_cast<KitControl*>(cs->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<KitControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  return self->handle(message, wparam, lparam);
}
