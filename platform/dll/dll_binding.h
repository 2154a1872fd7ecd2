#pragma once
// Binding of DLL commands by name, from the system folder only.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/runtime/handles.h"
#include "platform/runtime/text.h"

struct DllCommand {
  const char* dll;
  const char* function;
};

// "无法找到指定DLL库文件“dll”中的输出命令“function”".
Text dll_command_error(const DllCommand& command);

// A bound command: its address, valid while its module is held.
struct BoundCommand {
  Module module;
  void* address = nullptr;
};

// Loads the command's DLL from the system folder and finds the function; no value (and the
// DLL released again) when either is missing.
std::optional<BoundCommand> bind_dll_command(const DllCommand& command);

// A table of commands, each bound at its first call and kept until the table ends. A command
// that cannot be bound ends the program with the fatal run-time error of dll_command_error.
class DllCommandTable {
 public:
  DllCommandTable(const DllCommand* commands, std::size_t count);
  DllCommandTable(const DllCommandTable&) = delete;
  DllCommandTable& operator=(const DllCommandTable&) = delete;

  void* address(std::size_t index);

 private:
  const DllCommand* commands_;
  std::vector<std::optional<BoundCommand>> slots_;
};
