#pragma once
#include <cstdint>
#include "text.h"

// Error 1: "数组成员引用下标超出定义范围".
constexpr int kErrorBadIndex = 1;

// The message of fatal run-time error n with its two parameters filled in.
Text runtime_error_message(int n, const Text& p1 = {}, const Text& p2 = {});
// The error box's whole text: "运行时出错!", "错误代码：" code, "错误信息：" message.
Text runtime_error_box_text(int code, const Text& message);

// Shows the error box titled "错误" (error icon), then ends the process with exit code -1.
[[noreturn]] void fatal_runtime_error(int n, const Text& p1 = {}, const Text& p2 = {});
// The same box with a message of the caller's ("载入窗口模板数据段出错!", DLL command errors).
[[noreturn]] void fatal_runtime_message(const Text& message);
// "分配 %d 字节内存失败!" in the same box.
[[noreturn]] void fatal_allocation_failure(std::int64_t bytes);
