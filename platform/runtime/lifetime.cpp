#include "lifetime.h"

#include <windows.h>
#include <ole2.h>

#include <vector>

#include "system_dll.h"
#include "window_registry.h"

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

// The program file's place, taken once: at start-up, or at the first question where a program
// (a test) asks before any start-up.
struct StartState {
  Text folder;
  Text file_name;
};

// Whether start-up initialised OLE on this thread, which the way out gives back. A plain flag
// rather than part of the state made on first use: the way out reads it after a failed
// allocation too, where making that state would allocate and fail again.
bool ole_started = false;

StartState take_program_file() {
  Text path = module_path();
  std::size_t cut = last_backslash(path);
  if (cut == Text::npos) return {Text(), path};
  return {path.substr(0, cut), path.substr(cut + 1)};
}

const StartState& start_state() {
  static const StartState state = take_program_file();
  return state;
}

}  // namespace

Text runtime_start() {
  const StartState& state = start_state();
  // Only the system folder is searched for DLLs loaded from here on: a DLL planted beside a
  // downloaded installer is never picked up.
  keep_dll_search_to_system_folder();
  HRESULT ole = OleInitialize(nullptr);
  if (FAILED(ole)) return join_texts("初始化 OLE 失败，HRESULT 0x", hex_digits(ole));
  ole_started = true;
  Text folder = state.folder;
  // A drive root needs its backslash back to name the root rather than the drive's current folder.
  if (is_bare_drive(folder)) folder += '\\';
  SetCurrentDirectoryA(folder.c_str());
  return {};
}

void runtime_release() {
  if (ole_started) {
    OleUninitialize();
    ole_started = false;
  }
}

Text installer_folder() { return start_state().folder; }

Text installer_file_name() { return start_state().file_name; }

void quit_program(int code) {
  stop_all_events();
  runtime_release();
  ExitProcess(static_cast<UINT>(code));
}
