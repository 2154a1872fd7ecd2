// A window whose timer allocates on every tick, then a request that cannot be met, in a build
// where memory is gone after that first refusal. The failure's box runs a message loop that
// still delivers the ticks, so their requests fail while the box is up: the program must still
// end with exit code -1, not pile box upon box until its stack runs out.
#include <windows.h>

#include <new>

namespace {

constexpr wchar_t kClassName[] = L"VantiroBoxLoopProbe";
constexpr UINT_PTR kTimerId = 1;
constexpr UINT kTickMs = 20;
constexpr std::size_t kTickRequest = 64;
// Beyond the probe's ceiling: refused.
constexpr std::size_t kEnormousRequest = 0x7FFFFFF0u;
constexpr int kWindowNotMade = 2;
constexpr int kEnormousRequestMet = 3;

// Volatile, so that the compiler makes each request although nothing uses the memory.
void* volatile kept_request = nullptr;

LRESULT CALLBACK probe_window(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER) {
    kept_request = ::operator new(kTickRequest);
    ::operator delete(kept_request);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = probe_window;
  window_class.hInstance = instance;
  window_class.lpszClassName = kClassName;
  RegisterClassW(&window_class);
  HWND window = CreateWindowW(kClassName, L"probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (!window || !SetTimer(window, kTimerId, kTickMs, nullptr)) return kWindowNotMade;
  kept_request = ::operator new(kEnormousRequest);
  return kEnormousRequestMet;
}
