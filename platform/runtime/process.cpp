#include "process.h"

#include <vector>

#include "controls.h"
#include "handles.h"
#include "runtime_start.h"

namespace {

Text module_path() {
  std::vector<char> buf(MAX_PATH);
  for (;;) {
    DWORD n = GetModuleFileNameA(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    if (n < buf.size()) return Text(buf.data(), n);
    buf.resize(buf.size() * 2);
  }
}

}  // namespace

Text installer_folder() {
  Text path = module_path();
  std::size_t cut = last_backslash(path);
  return cut == Text::npos ? Text() : path.substr(0, cut);
}

Text installer_file_name() {
  Text path = module_path();
  std::size_t cut = last_backslash(path);
  return cut == Text::npos ? path : path.substr(cut + 1);
}

bool start_program(const Text& command_line, bool wait, std::optional<int> show_mode) {
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = static_cast<WORD>(show_mode.value_or(SW_SHOWNORMAL));
  PROCESS_INFORMATION pi{};
  std::vector<char> cmd(command_line.begin(), command_line.end());
  cmd.push_back('\0');
  if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return false;
  KernelHandle process(pi.hProcess), thread(pi.hThread);
  if (wait)
    WaitForSingleObject(process.get(), INFINITE);
  else
    WaitForInputIdle(process.get(), 1000);
  return true;
}

void quit_program(int code) {
  stop_all_events();
  runtime_release();
  ExitProcess(static_cast<UINT>(code));
}
