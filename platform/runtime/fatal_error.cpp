#include "fatal_error.h"

#include <windows.h>

#include <string>

#include "lifetime.h"
#include "window_registry.h"
#include "window_text.h"

namespace {

constexpr int kFatalExitCode = -1;
// The code a message of the caller's shows in the box.
constexpr int kCallerMessageCode = -1;

// Events stop before the box: its message loop must not run a handler of the failing program.
[[noreturn]] void show_box_and_end(int code, const Text& message) {
  stop_all_events();
  show_message_box(GetActiveWindow(), runtime_error_box_text(code, message), "错误",
                   MB_OK | MB_ICONERROR | MB_TASKMODAL);
  quit_program(kFatalExitCode);
}

}  // namespace

void fatal_runtime_message(const Text& message) { show_box_and_end(kCallerMessageCode, message); }

void fatal_runtime_error(int n, const Text& p1, const Text& p2) {
  show_box_and_end(n, runtime_error_message(n, p1, p2));
}

void fatal_allocation_failure(std::int64_t bytes) {
  fatal_runtime_message(join_texts({"分配 ", std::to_string(bytes), " 字节内存失败!"}));
}
