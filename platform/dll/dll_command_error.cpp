#include <cstdio>

#include "dll_binding.h"

Text dll_command_error(const DllCommand& command) {
  const char* format = "无法找到指定DLL库文件“%s”中的输出命令“%s”";
  int n = std::snprintf(nullptr, 0, format, command.dll, command.function);
  Text message(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  std::snprintf(message.data(), message.size() + 1, format, command.dll, command.function);
  return message;
}
