/*
 * Starts the program, then every 100 ms looks for a visible top-level window of its process titled
 * "错误". The first such box has its static texts read and is dismissed with IDOK. The result
 * records whether the program ended in time and its exit code. find_box and collect_text share
 * state with the caller through their LPARAM.
 */
#include "error_box_watch.h"

#include <windows.h>

#include "platform/runtime/handles.h"

namespace {

struct Search {
  DWORD process;
  HWND found = nullptr;
};

BOOL CALLBACK find_box(HWND w, LPARAM p) {
  auto* s = reinterpret_cast<Search*>(p);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  wchar_t title[64] = {};
  if (pid == s->process && IsWindowVisible(w) && GetWindowTextW(w, title, 64) > 0 && std::wstring(title) == L"错误") {
    s->found = w;
    // FALSE stops the enumeration at the first match.
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK collect_text(HWND w, LPARAM p) {
  wchar_t cls[32] = {}, text[1024] = {};
  GetClassNameW(w, cls, 32);
  if (lstrcmpiW(cls, L"Static") == 0 && GetWindowTextW(w, text, 1024) > 0) {
    auto* all = reinterpret_cast<std::wstring*>(p);
    *all += text;
    *all += L"\n";
  }
  return TRUE;
}

}  // namespace

ErrorBoxRun run_expecting_error_box(const std::wstring& command_line, unsigned timeout_ms) {
  ErrorBoxRun run;
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  std::wstring cmd = command_line;
  // A program that cannot start gives the default result: no box, not ended, exit code 0.
  if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return run;
  KernelHandle process(pi.hProcess), thread(pi.hThread);
  for (unsigned waited = 0; waited < timeout_ms; waited += 100) {
    if (WaitForSingleObject(process.get(), 100) == WAIT_OBJECT_0) break;
    Search s{pi.dwProcessId};
    EnumWindows(find_box, reinterpret_cast<LPARAM>(&s));
    // Only the first box found is read and dismissed.
    if (s.found && !run.box_shown) {
      run.box_shown = true;
      EnumChildWindows(s.found, collect_text, reinterpret_cast<LPARAM>(&run.box_text));
      PostMessageW(s.found, WM_COMMAND, IDOK, 0);
    }
  }
  if (WaitForSingleObject(process.get(), 0) != WAIT_OBJECT_0) {
    // A program still running at the timeout is ended with code 99, and `ended` stays false.
    TerminateProcess(process.get(), 99);
    WaitForSingleObject(process.get(), 5000);
  } else {
    run.ended = true;
  }
  GetExitCodeProcess(process.get(), &run.exit_code);
  return run;
}
