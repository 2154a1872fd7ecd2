#include <string>

#include "fatal_error.h"

Text runtime_error_message(int n, const Text& p1, const Text& p2) {
  switch (n) {
    case kErrorBadIndex:
      return "数组成员引用下标超出定义范围";
    default:
      return join_texts({p1, p2});
  }
}

Text runtime_error_box_text(int code, const Text& message) {
  return join_texts({"运行时出错!\r\n\r\n错误代码：", std::to_string(code), "\r\n错误信息：", message});
}
