/*
 * Binds named DLL functions lazily. DllCommandTable::address fills a slot on its first use through
 * bind_dll_command. When binding fails it ends the program, so a returned address is always
 * usable.
 */
#include "dll_binding.h"

#include "platform/runtime/fatal_error.h"
#include "platform/runtime/system_dll.h"

std::optional<BoundCommand> bind_dll_command(const DllCommand& command) {
  BoundCommand bound;
  bound.module = load_system_dll(command.dll);
  if (!bound.module) return std::nullopt;
  bound.address = reinterpret_cast<void*>(GetProcAddress(bound.module.get(), command.function));
  if (!bound.address) return std::nullopt;
  return bound;
}

DllCommandTable::DllCommandTable(const DllCommand* commands, std::size_t count)
    : commands_(commands), slots_(count) {}

void* DllCommandTable::address(std::size_t index) {
  // at throws for an index of count or more.
  std::optional<BoundCommand>& slot = slots_.at(index);
  if (!slot) {
    slot = bind_dll_command(commands_[index]);
    // fatal_runtime_message never returns, so slot holds a value below.
    if (!slot) fatal_runtime_message(dll_command_error(commands_[index]));
  }
  return slot->address;
}
