#include "fatal_error.h"

#include <windows.h>

#include <string>

#include "codepage.h"
#include "fixed_text.h"
#include "lifetime.h"
#include "window_registry.h"

namespace {

constexpr int kFatalExitCode = -1;
constexpr const wchar_t* kBoxTitle = L"错误";
constexpr UINT kBoxStyle = MB_OK | MB_ICONERROR | MB_TASKMODAL;

// Whether a box is up. Its message loop still paints the program's windows, which may fail to
// allocate; a fatal error met there ends the process without a box of its own, which would
// otherwise be made inside the loop of the one before, again and again.
bool box_up = false;

// Events stop before the box: its message loop must not run a handler of the failing program.
// Nothing from here to the end allocates, so the allocation failure takes this way too.
[[noreturn]] void show_box_and_end(const wchar_t* text) {
  stop_all_events();
  if (!box_up) {
    box_up = true;
    MessageBoxW(GetActiveWindow(), text, kBoxTitle, kBoxStyle);
  }
  quit_program(kFatalExitCode);
}

[[noreturn]] void show_runtime_box_and_end(int code, const Text& message) {
  show_box_and_end(wide_from_cp936(runtime_error_box_text(code, message)).c_str());
}

}  // namespace

void fatal_runtime_message(const Text& message) { show_runtime_box_and_end(kCallerMessageCode, message); }

void fatal_runtime_error(int n, const Text& p1, const Text& p2) {
  show_runtime_box_and_end(n, runtime_error_message(n, p1, p2));
}

// The text is made in buffers on the stack: when memory is gone, an allocation here would fail
// again and come back here, until the stack ran out.
void fatal_allocation_failure(std::int64_t bytes) {
  FixedText text;
  allocation_failure_box_text(bytes, text);
  FixedWideText wide(text);
  show_box_and_end(wide.c_str());
}
