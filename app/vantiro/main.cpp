// Vantiro: the application's main window, showing its name and the version of its own file.
#include <windows.h>

#include <string>

namespace {

// Reads the FileVersion string from this executable's own version resource; any failed step
// returns an empty text.
std::wstring own_file_version() {
  wchar_t path[MAX_PATH];
  if (!GetModuleFileNameW(nullptr, path, MAX_PATH)) return {};
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(path, &ignored);
  if (!size) return {};
  std::string block(size, '\0');
  if (!GetFileVersionInfoW(path, 0, size, block.data())) return {};
  void* value = nullptr;
  UINT length = 0;
  // Only the string table under translation 080404B0 is looked up, so a resource that lacks that
  // table gives an empty version.
  if (!VerQueryValueW(block.data(), L"\\StringFileInfo\\080404B0\\FileVersion", &value, &length) ||
      length == 0)
    return {};
  // value points into block, so the text is copied out before block is freed on return.
  return std::wstring(static_cast<const wchar_t*>(value));
}

LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      RECT area;
      GetClientRect(window, &area);
      // The version is read from the file again on every paint; when it is empty the first line is
      // just "Vantiro ".
      std::wstring text = L"Vantiro " + own_file_version() + L"\r\n\r\n欢迎使用 Vantiro";
      DrawTextW(dc, text.c_str(), -1, &area, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = window_proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = L"VantiroMainWindow";
  if (!RegisterClassW(&wc)) return 1;
  HWND window = CreateWindowW(wc.lpszClassName, L"Vantiro", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, 480, 320, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG msg;
  // GetMessageW gives 0 for WM_QUIT and -1 on error, so the > 0 test ends the loop on either.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // After WM_QUIT, wParam carries the code passed to PostQuitMessage, 0 here.
  return static_cast<int>(msg.wParam);
}
