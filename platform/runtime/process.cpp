/*
 * Starts a program with CreateProcessA, then waits for it to end or briefly for it to be ready for
 * input; both returned handles are closed on return.
 */
#include "process.h"

#include <vector>

#include "handles.h"

namespace {
// How long a program started without waiting is given to become ready for input.
constexpr DWORD kReadyForInputWaitMs = 1000;
}  // namespace

bool start_program(const Text& command_line, bool wait, std::optional<int> show_mode) {
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = static_cast<WORD>(show_mode.value_or(SW_SHOWNORMAL));
  PROCESS_INFORMATION pi{};
  // CreateProcessA may write into its command line, so it gets a writable, zero-terminated copy
  // rather than the Text's own buffer.
  std::vector<char> cmd(command_line.begin(), command_line.end());
  cmd.push_back('\0');
  if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return false;
  KernelHandle process(pi.hProcess), thread(pi.hThread);
  if (wait)
    WaitForSingleObject(process.get(), INFINITE);
  else
    WaitForInputIdle(process.get(), kReadyForInputWaitMs);
  return true;
}
