// Test driver: prints, from outside the installer, the state of its window and of any folder
// dialog: every window and child window found by enumeration, one line each,
//   depth|class|left|top|width|height|visible|enabled|check|position|iconic|text
// in screen coordinates (check: BM_GETCHECK, position: PBM_GETPOS, -1 where not asked), UTF-8.
// Further modes, for what input cannot do or to look closer:
//   ui_probe set-folder TEXT   puts TEXT into the folder box's EDIT control with WM_SETTEXT
//                              (for texts that xdotool cannot type, such as Chinese ones)
//   ui_probe box TITLE         for each visible top-level window titled TITLE (a message box):
//                              owner class|owner text|the box's message; exit 1 when none
//   ui_probe run COMMAND-LINE  CreateProcessW with the text as the whole command line and no
//                              program name, waits up to 15 s for the end; exit 1 when not started
#include <windows.h>
#include <commctrl.h>

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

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

HWND find_child(HWND parent, const wchar_t* cls) {
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (class_of(c) == cls) return c;
    if (HWND deeper = find_child(c, cls)) return deeper;
  }
  return nullptr;
}

int set_folder(const std::wstring& text) {
  HWND main = FindWindowW(L"UIKIT.Window", nullptr);
  HWND edit = main ? find_child(main, L"Edit") : nullptr;
  if (!edit) {
    std::printf("no folder box\n");
    return 1;
  }
  DWORD_PTR result = 0;
  SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG, 2000,
                      &result);
  return text_of(edit) == text ? 0 : 1;
}

struct BoxSearch {
  std::wstring title;
  int found = 0;
};

BOOL CALLBACK report_box(HWND h, LPARAM param) {
  auto* search = reinterpret_cast<BoxSearch*>(param);
  if (!IsWindowVisible(h) || text_of(h) != search->title) return TRUE;
  ++search->found;
  HWND owner = GetWindow(h, GW_OWNER);
  std::wstring message;
  for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (class_of(c) == L"Static") message += text_of(c);
  // One line per box: each line break of the message becomes one space.
  std::wstring one_line;
  for (wchar_t ch : message)
    if (ch != L'\r') one_line += ch == L'\n' ? L' ' : ch;
  message = one_line;
  std::printf("%s|%s|%s\n", owner ? utf8(class_of(owner)).c_str() : "", owner ? utf8(text_of(owner)).c_str() : "",
              utf8(message).c_str());
  return TRUE;
}

int run(std::wstring command_line) {
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    std::printf("not started: error %lu\n", GetLastError());
    return 1;
  }
  WaitForSingleObject(pi.hProcess, 15000);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  std::printf("started\n");
  return 0;
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  std::vector<std::wstring> args(argv, argv + argc);
  LocalFree(argv);
  int code = 0;
  if (args.size() == 3 && args[1] == L"set-folder") {
    code = set_folder(args[2]);
  } else if (args.size() == 3 && args[1] == L"box") {
    BoxSearch search{args[2]};
    EnumWindows(report_box, reinterpret_cast<LPARAM>(&search));
    code = search.found ? 0 : 1;
  } else if (args.size() == 3 && args[1] == L"run") {
    code = run(args[2]);
  } else {
    EnumWindows(top_level, 0);
  }
  std::fflush(stdout);
  return code;
}
