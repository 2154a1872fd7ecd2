// Test driver: prints, from outside the installer, the state of its window and of any folder
// dialog: every window and child window found by enumeration, one line each,
//   depth|class|left|top|width|height|visible|enabled|check|position|iconic|text
// in screen coordinates (check: BM_GETCHECK, position: PBM_GETPOS, -1 where not asked), UTF-8.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring& w) {
  if (w.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

std::wstring class_of(HWND h) {
  wchar_t name[256] = L"";
  GetClassNameW(h, name, 256);
  return name;
}

std::wstring text_of(HWND h) {
  // WM_GETTEXT with a timeout, so a hung window cannot hang the probe.
  wchar_t text[1024] = L"";
  DWORD_PTR result = 0;
  SendMessageTimeoutW(h, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &result);
  return text;
}

LRESULT ask(HWND h, UINT message) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(h, message, 0, 0, SMTO_ABORTIFHUNG, 2000, &result)) return -1;
  return static_cast<LRESULT>(result);
}

void print(HWND h, int depth) {
  RECT r;
  GetWindowRect(h, &r);
  std::wstring cls = class_of(h);
  long check = -1, position = -1;
  if (cls == L"UIKIT.CheckBox" || cls == L"Button") check = static_cast<long>(ask(h, BM_GETCHECK));
  if (cls == L"UIKIT.ProgressBar") position = static_cast<long>(ask(h, PBM_GETPOS));
  std::printf("%d|%s|%ld|%ld|%ld|%ld|%d|%d|%ld|%ld|%d|%s\n", depth, utf8(cls).c_str(), r.left, r.top,
              r.right - r.left, r.bottom - r.top, IsWindowVisible(h) ? 1 : 0, IsWindowEnabled(h) ? 1 : 0, check,
              position, IsIconic(h) ? 1 : 0, utf8(text_of(h)).c_str());
}

void walk(HWND parent, int depth) {
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    print(c, depth);
    walk(c, depth + 1);
  }
}

BOOL CALLBACK top_level(HWND h, LPARAM) {
  std::wstring cls = class_of(h);
  if (cls == L"UIKIT.Window" || (cls == L"#32770" && IsWindowVisible(h))) {
    print(h, 0);
    walk(h, 1);
  }
  return TRUE;
}

}  // namespace

int main() {
  EnumWindows(top_level, 0);
  std::fflush(stdout);
  return 0;
}
