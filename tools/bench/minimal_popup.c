/* The least a Win32 program does to show a 560 x 419 popup window centred on the screen: the
 * yardstick for the installer's start-up. It runs its message loop until it is closed. */
#include <windows.h>

enum { window_width = 560, window_height = 419 };

static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show) {
  (void)previous;
  (void)command_line;
  (void)show;
  WNDCLASSEXW wc = {0};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = window_proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
  wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
  wc.lpszClassName = L"MinimalPopup";
  if (!RegisterClassExW(&wc)) return 1;
  int left = (GetSystemMetrics(SM_CXSCREEN) - window_width) / 2;
  int top = (GetSystemMetrics(SM_CYSCREEN) - window_height) / 2;
  HWND hwnd = CreateWindowExW(WS_EX_APPWINDOW, wc.lpszClassName, L"Popup", WS_POPUP | WS_MINIMIZEBOX, left, top,
                              window_width, window_height, NULL, NULL, instance, NULL);
  if (!hwnd) return 1;
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  MSG msg;
  while (GetMessageW(&msg, NULL, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
