#pragma once
#include <cstdint>
#include "fixed_text.h"
#include "text.h"

// Error 1: "数组成员引用下标超出定义范围".
constexpr int kErrorBadIndex = 1;
// The code the box shows with a message of the caller's, and with the allocation failure.
constexpr int kCallerMessageCode = -1;

// The message of fatal run-time error n with its two parameters filled in.
Text runtime_error_message(int n, const Text& p1 = {}, const Text& p2 = {});
// The error box's whole text: "运行时出错!", "错误代码：" code, "错误信息：" message.
Text runtime_error_box_text(int code, const Text& message);
// The same text for the allocation failure, "分配 N 字节内存失败!" with code -1, made in `out`
// without allocating.
void allocation_failure_box_text(std::int64_t bytes, FixedText& out);

// Shows the error box titled "错误" (error icon), then ends the process with exit code -1
// through quit_program (lifetime.h), which knows nothing of the box.
[[noreturn]] void fatal_runtime_error(int n, const Text& p1 = {}, const Text& p2 = {});
// The same box with a message of the caller's ("载入窗口模板数据段出错!", DLL command errors).
[[noreturn]] void fatal_runtime_message(const Text& message);
// "分配 %d 字节内存失败!" in the same box. Allocates nothing, so it still shows when memory is
// gone; a fatal error met while a box is up ends the process at once, without a second box.
[[noreturn]] void fatal_allocation_failure(std::int64_t bytes);
