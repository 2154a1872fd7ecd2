#include <string_view>

#include "fatal_error.h"

namespace {

// The box's lines before its code, and the start of the line its message stands on.
constexpr std::string_view kBoxHead = "运行时出错!\r\n\r\n错误代码：";
constexpr std::string_view kMessageLead = "\r\n错误信息：";

// Everything before the message; made without allocating, for the allocation failure's box.
void box_text_before_message(int code, FixedText& out) {
  out.append(kBoxHead).append_number(code).append(kMessageLead);
}

}  // namespace

Text runtime_error_message(int n, const Text& p1, const Text& p2) {
  switch (n) {
    case kErrorBadIndex:
      return "数组成员引用下标超出定义范围";
    default:
      return join_texts({p1, p2});
  }
}

Text runtime_error_box_text(int code, const Text& message) {
  FixedText before;
  box_text_before_message(code, before);
  return join_texts(before.view(), message);
}

void allocation_failure_box_text(std::int64_t bytes, FixedText& out) {
  box_text_before_message(kCallerMessageCode, out);
  out.append("分配 ").append_number(bytes).append(" 字节内存失败!");
}
