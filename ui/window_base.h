#pragma once
// The one way the installer's windows are tied to their C++ objects: the class registered on
// first use, the object passed at creation and kept with the window, and the tie cut when the
// window goes (WM_NCDESTROY) or the object does, whichever comes first. After that the window's
// messages get the default handling.
#include <windows.h>

#include <string>

// Self answers `LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam)` for every message
// from WM_NCCREATE up to, not including, WM_NCDESTROY; some arrive before create_window returns.
template <class Self>
class WindowBase {
 public:
  HWND hwnd() const { return hwnd_; }

 protected:
  WindowBase() = default;
  ~WindowBase() {
    if (hwnd_) SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  }
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;

  // False when the system refused the class.
  static bool register_class(const wchar_t* name) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    if (GetClassInfoExW(instance, name, &wc)) return true;
    wc = WNDCLASSEXW{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = window_proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = name;
    return RegisterClassExW(&wc) != 0;
  }

  // A window of a registered class tied to this object; nullptr when it could not be created.
  HWND create_window(DWORD ex_style, const wchar_t* class_name, const std::wstring& caption, DWORD style,
                     const RECT& place, HWND parent) {
    hwnd_ = CreateWindowExW(ex_style, class_name, caption.c_str(), style, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, parent, nullptr,
                            GetModuleHandleW(nullptr), static_cast<Self*>(this));
    return hwnd_;
  }

  HWND hwnd_ = nullptr;

 private:
  static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      auto* self = static_cast<Self*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
      static_cast<WindowBase*>(self)->hwnd_ = hwnd;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Self*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
    if (message == WM_NCDESTROY) {
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      static_cast<WindowBase*>(self)->hwnd_ = nullptr;
      return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    return self->handle(message, wparam, lparam);
  }
};

// The pointer position of a mouse message in client coordinates; negative while the mouse is
// captured and the pointer lies left of or above the window.
inline POINT mouse_point(LPARAM lparam) {
  return POINT{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
}

// The buttons and keys held during a mouse message (MK_LBUTTON, MK_SHIFT, ...).
inline UINT mouse_keys(WPARAM wparam) { return static_cast<UINT>(wparam); }
