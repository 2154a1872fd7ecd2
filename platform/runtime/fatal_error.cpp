#include "fatal_error.h"

#include <windows.h>

#include <string>

#include "codepage.h"
#include "controls.h"
#include "runtime_start.h"

void fatal_runtime_message(const Text& message) {
  stop_all_events();
  std::wstring text = wide_from_cp936(runtime_error_box_text(-1, message));
  std::wstring title = wide_from_cp936("错误");
  MessageBoxW(GetActiveWindow(), text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
  runtime_release();
  ExitProcess(static_cast<UINT>(-1));
}

void fatal_runtime_error(int n, const Text& p1, const Text& p2) {
  stop_all_events();
  std::wstring text = wide_from_cp936(runtime_error_box_text(n, runtime_error_message(n, p1, p2)));
  std::wstring title = wide_from_cp936("错误");
  MessageBoxW(GetActiveWindow(), text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
  runtime_release();
  ExitProcess(static_cast<UINT>(-1));
}

void fatal_allocation_failure(std::int64_t bytes) {
  fatal_runtime_message(join_texts({"分配 ", std::to_string(bytes), " 字节内存失败!"}));
}
