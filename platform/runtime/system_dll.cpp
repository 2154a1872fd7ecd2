#include "system_dll.h"

#include <string>

namespace {

// Loaded by bare name, a DLL of that name already loaded from elsewhere (a copy planted beside
// the program and pulled in as some other module's import) would be handed back instead.
std::string system_dll_path(const char* dll) {
  std::string name = dll;
  if (name.find_first_of(":\\/") != std::string::npos) return name;
  char folder[MAX_PATH];
  UINT n = GetSystemDirectoryA(folder, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return name;
  return std::string(folder, n) + "\\" + name;
}

}  // namespace

Module load_system_dll(const char* name) {
  return Module(LoadLibraryExA(system_dll_path(name).c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
}
