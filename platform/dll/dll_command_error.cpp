#include "dll_binding.h"

// "无法找到指定DLL库文件“%s”中的输出命令“%s”" with the DLL and the function filled in.
Text dll_command_error(const DllCommand& command) {
  return join_texts({"无法找到指定DLL库文件“", command.dll, "”中的输出命令“", command.function, "”"});
}
