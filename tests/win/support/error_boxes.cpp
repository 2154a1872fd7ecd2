/*
 * Finds the run time's error dialogs by class "#32770" and title, and answers them by posting an
 * OK command. run_expecting_error_box starts a program, then alternates a wait for its exit with a
 * search for its box. ErrorBoxWatcher's thread, started in the constructor, polls this process for
 * boxes and appends each one to a list that boxes() copies under the mutex. The destructor sets
 * stop_ and joins that thread.
 */
#include "error_boxes.h"

#include "platform/runtime/codepage.h"
#include "platform/runtime/handles.h"
#include "window_search.h"

namespace test_support {

namespace {

constexpr int kTitleLimit = 16;
constexpr int kMessageLimit = 1024;
constexpr int kMessageControl = 0xFFFF;  // the id of a message box's text
constexpr DWORD kPollMs = 20;
constexpr DWORD kRunPollMs = 100;
constexpr DWORD kEndingWaitMs = 5000;
constexpr UINT kEndedByTest = 99;

// EnumChildWindows callback: p is the address of the caller's wstring, and only non-empty Static
// texts are added. It returns TRUE so that every child is visited.
BOOL CALLBACK append_static_text(HWND w, LPARAM p) {
  if (lstrcmpiW(class_name(w).c_str(), L"Static") == 0) {
    const std::wstring text = window_text(w);
    if (!text.empty()) *reinterpret_cast<std::wstring*>(p) += text + L"\n";
  }
  return TRUE;
}

}  // namespace

HWND find_error_box(DWORD process) {
  return find_top_level(process, [](HWND w) {
    if (!IsWindowVisible(w) || class_name(w) != L"#32770") return false;
    // Sends no message: a box of this process is found while its thread runs a handler.
    wchar_t text[kTitleLimit] = {};
    InternalGetWindowText(w, text, kTitleLimit);
    return std::wstring(text) == L"错误";
  });
}

std::wstring error_box_text(HWND box) {
  std::wstring all;
  EnumChildWindows(box, append_static_text, reinterpret_cast<LPARAM>(&all));
  return all;
}

ErrorBoxRun run_expecting_error_box(const std::wstring& command_line, unsigned timeout_ms) {
  ErrorBoxRun run;
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  std::wstring cmd = command_line;
  if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return run;
  KernelHandle process(pi.hProcess), thread(pi.hThread);
  // Each round waits up to kRunPollMs for the exit, so the default 60000 ms allows about 600
  // rounds; time spent searching is not counted.
  for (unsigned waited = 0; waited < timeout_ms; waited += kRunPollMs) {
    if (WaitForSingleObject(process.get(), kRunPollMs) == WAIT_OBJECT_0) break;
    HWND box = find_error_box(pi.dwProcessId);
    // Only the first box is read and answered; a later box in the same run is neither recorded nor
    // dismissed.
    if (box && !run.box_shown) {
      run.box_shown = true;
      run.box_text = error_box_text(box);
      // Posted rather than sent, so this call returns without waiting on the box's thread.
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
  }
  // Still running after the timeout: the program is ended with kEndedByTest and ended stays false.
  if (WaitForSingleObject(process.get(), 0) != WAIT_OBJECT_0) {
    TerminateProcess(process.get(), kEndedByTest);
    WaitForSingleObject(process.get(), kEndingWaitMs);
  } else {
    run.ended = true;
  }
  GetExitCodeProcess(process.get(), &run.exit_code);
  return run;
}

std::vector<ErrorBoxWatcher::Box> ErrorBoxWatcher::boxes() {
  std::lock_guard<std::mutex> lock(mutex_);
  return boxes_;
}

void ErrorBoxWatcher::run() {
  while (!stop_) {
    if (HWND found = find_error_box(GetCurrentProcessId())) {
      Box box;
      wchar_t text[kMessageLimit] = {};
      // Reads the one message control by its id, unlike error_box_text, which joins every static
      // text.
      GetDlgItemTextW(found, kMessageControl, text, kMessageLimit);
      box.text = cp936_from_wide(text);
      box.owner = GetWindow(found, GW_OWNER);
      // True only when the box has an owner and that owner is disabled at this moment.
      box.owner_disabled = box.owner && !IsWindowEnabled(box.owner);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // The lock is held only for the push, so boxes() can copy the list meanwhile.
        boxes_.push_back(box);
      }
      // Waiting until the box is gone keeps the same box from being recorded twice; stop_ also
      // ends the wait.
      PostMessageW(found, WM_COMMAND, IDOK, 0);
      while (IsWindow(found) && !stop_) Sleep(kPollMs);
    }
    Sleep(kPollMs);
  }
}

}  // namespace test_support
