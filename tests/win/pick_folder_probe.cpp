// Opens the folder dialog through pick_folder from a small window of its own and reports what
// it saw to a file, for tests/win/pick_folder_dialog.sh, which presses the keys with xdotool.
//   pick_folder_probe <report file> <include files 0|1> <tree item to select: none|drive|windows|computer>
// While the dialog is open a timer (dispatched by the dialog's own message loop) checks the
// windows' states, selects the asked-for tree item, then writes "<report>.ready".
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/runtime/codepage.h"
#include "platform/shell/shell.h"

namespace {

const wchar_t kTitleWide[] = L"选择安装目录";
// pick_folder takes code page 936 text, while the window check compares against the wide form.
const char* const kTitle = "选择安装目录";  // the same text in code page 936

// State shared between wmain and on_timer, which runs inside pick_folder's modal loop on the same
// thread.
HWND g_owner, g_second, g_third;
std::wstring g_select;
std::string g_report;  // key=value lines
std::wstring g_report_path;
// Set on the first tick that finds the dialog, so the checks and the selection happen only once.
bool g_done;

void note(const char* key, const std::string& value) { g_report += std::string(key) + "=" + value + "\n"; }
void note(const char* key, bool value) { note(key, std::string(value ? "1" : "0")); }

std::wstring text_of(HWND w) {
  wchar_t buf[512] = {};
  GetWindowTextW(w, buf, 512);
  return buf;
}
std::wstring class_of(HWND w) {
  wchar_t buf[128] = {};
  GetClassNameW(w, buf, 128);
  return buf;
}

// Stops at the first visible window of the standard dialog class on this thread.
BOOL CALLBACK find_dialog(HWND w, LPARAM out) {
  if (IsWindowVisible(w) && class_of(w) == L"#32770") {
    *reinterpret_cast<HWND*>(out) = w;
    return FALSE;
  }
  return TRUE;
}

struct Children {
  bool title_shown = false;
  HWND edit = nullptr, tree = nullptr;
};
// The tree view is recorded whether visible or not, only visible Edit controls count, and the last
// one found wins.
BOOL CALLBACK look_at_child(HWND w, LPARAM out) {
  auto* c = reinterpret_cast<Children*>(out);
  const std::wstring cls = class_of(w);
  if (cls == L"Static" && IsWindowVisible(w) && text_of(w) == kTitleWide) c->title_shown = true;
  if (cls == L"Edit" && IsWindowVisible(w)) c->edit = w;
  if (cls == L"SysTreeView32") c->tree = w;
  return TRUE;
}

std::wstring item_text(HWND tree, HTREEITEM item) {
  wchar_t buf[MAX_PATH] = {};
  TVITEMW tv{};
  tv.mask = TVIF_TEXT;
  tv.hItem = item;
  tv.pszText = buf;
  tv.cchTextMax = MAX_PATH;
  SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
  return buf;
}

// The first child of parent (expanded first) whose text satisfies match.
template <typename Match>
HTREEITEM child_where(HWND tree, HTREEITEM parent, Match match) {
  // Expanding first makes sure children that are added on expansion exist before the walk.
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
  for (auto item = TreeView_GetChild(tree, parent); item; item = TreeView_GetNextSibling(tree, item))
    if (match(item_text(tree, item))) return item;
  return nullptr;
}

void CALLBACK on_timer(HWND, UINT, UINT_PTR id, DWORD) {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), find_dialog, reinterpret_cast<LPARAM>(&dialog));
  // Ticks that come before the dialog exists do nothing; the timer keeps firing every 200 ms until
  // one finds it.
  if (!dialog || g_done) return;
  g_done = true;
  KillTimer(nullptr, id);

  note("dialog_owner_is_active_window", GetWindow(dialog, GW_OWNER) == g_owner);
  note("owner_disabled_while_open", !IsWindowEnabled(g_owner));
  note("second_disabled_while_open", !IsWindowEnabled(g_second));
  note("dialog_enabled", IsWindowEnabled(dialog) != FALSE);
  Children c;
  EnumChildWindows(dialog, look_at_child, reinterpret_cast<LPARAM>(&c));
  note("title_shown", c.title_shown);
  note("edit_field", c.edit != nullptr);

  HTREEITEM root = c.tree ? TreeView_GetRoot(c.tree) : nullptr;
  note("nothing_selected", c.tree && TreeView_GetSelection(c.tree) == nullptr);
  HTREEITEM computer = nullptr, drive = nullptr, windows = nullptr;
  // Each child of the root is expanded in turn until one holds an item whose text contains "(C:)";
  // that parent is taken as the computer node.
  if (root) {
    for (auto item = TreeView_GetChild(c.tree, root); item && !drive;
         item = TreeView_GetNextSibling(c.tree, item)) {
      drive = child_where(c.tree, item, [](const std::wstring& t) { return t.find(L"(C:)") != std::wstring::npos; });
      if (drive) computer = item;
    }
  }
  if (drive)
    windows = child_where(c.tree, drive, [](const std::wstring& t) { return _wcsicmp(t.c_str(), L"windows") == 0; });
  // Either "win.ini" or "win" counts, so the check passes whether or not file extensions are
  // shown.
  HTREEITEM win_ini = windows ? child_where(c.tree, windows, [](const std::wstring& t) {
    return _wcsicmp(t.c_str(), L"win.ini") == 0 || _wcsicmp(t.c_str(), L"win") == 0;
  }) : nullptr;
  note("files_listed", win_ini != nullptr);

  // An unknown selection name maps to nullptr just like "none", but then item_found is reported as
  // 0.
  HTREEITEM chosen = g_select == L"drive" ? drive : g_select == L"windows" ? windows
                   : g_select == L"computer" ? computer : nullptr;
  note("item_found", g_select == L"none" || chosen != nullptr);
  if (chosen) SendMessageW(c.tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(chosen));
  // Foreground and focus go to the dialog's tree so the keys sent from outside land there.
  SetForegroundWindow(dialog);
  if (c.tree) SetFocus(c.tree);

  // The ready marker only tells the driving script to start pressing keys; the report itself is
  // written after pick_folder returns.
  std::FILE* ready = _wfopen((g_report_path + L".ready").c_str(), L"w");
  if (ready) std::fclose(ready);
}

HWND make_window(const wchar_t* title, int x) {
  return CreateWindowExW(0, L"Static", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, 50, 300, 200,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// Two uppercase hex digits per byte, so "A" becomes "41".
std::string hex(const std::string& bytes) {
  std::string out;
  char b[4];
  for (unsigned char ch : bytes) { std::snprintf(b, sizeof b, "%02X", ch); out += b; }
  return out;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Exit code 2 means too few arguments, and 3 means the report file cannot be opened.
  if (argc < 4) return 2;
  g_report_path = argv[1];
  const bool include_files = argv[2][0] == L'1';
  g_select = argv[3];
  OleInitialize(nullptr);

  // The disabled third window checks that closing the dialog does not enable it. The owner is
  // created last and made active because the dialog is expected to be owned by the active window.
  g_third = make_window(L"probe third (disabled)", 700);
  EnableWindow(g_third, FALSE);
  g_second = make_window(L"probe second", 400);
  g_owner = make_window(L"probe owner", 100);
  SetForegroundWindow(g_owner);
  SetActiveWindow(g_owner);
  note("owner_active_before", GetActiveWindow() == g_owner);

  // A timer with no window is a thread timer; its callback runs from whichever message loop is
  // pumping, here the dialog's.
  SetTimer(nullptr, 0, 200, on_timer);
  const Text result = pick_folder(kTitle, include_files);

  note("result_hex", hex(result));
  // Converting the result to wide and back shows whether it survives the code page 936 round trip;
  // result_hex keeps the raw bytes.
  note("result", cp936_from_wide(wide_from_cp936(result)));
  note("owner_enabled_after", IsWindowEnabled(g_owner) != FALSE);
  note("second_enabled_after", IsWindowEnabled(g_second) != FALSE);
  note("third_still_disabled", !IsWindowEnabled(g_third));
  note("owner_active_after", GetActiveWindow() == g_owner);
  note("owner_foreground_after", GetForegroundWindow() == g_owner);

  std::FILE* out = _wfopen(g_report_path.c_str(), L"wb");
  if (!out) return 3;
  std::fwrite(g_report.data(), 1, g_report.size(), out);
  std::fclose(out);
  OleUninitialize();
  return 0;
}
