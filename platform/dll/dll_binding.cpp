#include "dll_binding.h"

#include <string>

#include "platform/runtime/fatal_error.h"

namespace {

// A bare DLL name becomes its full path in the system folder. Loaded by name alone, a DLL of
// that name already loaded from elsewhere (a copy planted beside the program and pulled in
// as some other module's import) would be handed back instead.
std::string system_dll_path(const char* dll) {
  std::string name = dll;
  if (name.find_first_of(":\\/") != std::string::npos) return name;
  char folder[MAX_PATH];
  UINT n = GetSystemDirectoryA(folder, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return name;
  return std::string(folder, n) + "\\" + name;
}

}  // namespace

std::optional<BoundCommand> bind_dll_command(const DllCommand& command) {
  // Never the program's folder or the current folder: a DLL of the same name planted beside a
  // downloaded program must not run. Its own imports come from the system folder too.
  BoundCommand bound;
  bound.module.reset(LoadLibraryExA(system_dll_path(command.dll).c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  if (!bound.module) return std::nullopt;
  bound.address = reinterpret_cast<void*>(GetProcAddress(bound.module.get(), command.function));
  if (!bound.address) return std::nullopt;
  return bound;
}

DllCommandTable::DllCommandTable(const DllCommand* commands, std::size_t count)
    : commands_(commands), slots_(count) {}

void* DllCommandTable::address(std::size_t index) {
  std::optional<BoundCommand>& slot = slots_.at(index);
  if (!slot) {
    slot = bind_dll_command(commands_[index]);
    if (!slot) fatal_runtime_message(dll_command_error(commands_[index]));
  }
  return slot->address;
}
