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

using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);

// Windows Vista, and Windows 7 without update KB2533623, have neither SetDefaultDllDirectories
// nor the LOAD_LIBRARY_SEARCH_* flags, so it is looked up rather than imported.
#ifdef VANTIRO_TEST_NO_DLL_DIRECTORIES
// Test builds that stand in for such a system.
constexpr const char* kSetDefaultDllDirectories = "SetDefaultDllDirectories_missing";
#else
constexpr const char* kSetDefaultDllDirectories = "SetDefaultDllDirectories";
#endif

// Whether this Windows can keep the search to the system folder is decided once, on the first
// question (start-up, in the program), and every load then uses the flags chosen with it.
struct DllSearch {
  SetDefaultDllDirectoriesFunction set_default_directories;
  // With the search flags, the DLL's own imports come from the system folder. Without them, a
  // full path with LOAD_WITH_ALTERED_SEARCH_PATH has them looked for in the DLL's folder, the
  // system folder, instead of the program's.
  DWORD load_flags;
};

DllSearch find_dll_search() {
  auto set_default = reinterpret_cast<SetDefaultDllDirectoriesFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), kSetDefaultDllDirectories)));
  return {set_default, set_default ? DWORD{LOAD_LIBRARY_SEARCH_SYSTEM32} : DWORD{LOAD_WITH_ALTERED_SEARCH_PATH}};
}

const DllSearch& dll_search() {
  static const DllSearch search = find_dll_search();
  return search;
}

// DLLs that Windows itself loads by bare name into a windowed program (user32 takes the theme
// DLL when the first window is made).
constexpr const char* kLoadedByWindows[] = {"uxtheme.dll"};

}  // namespace

void keep_dll_search_to_system_folder() {
  if (auto set_default = dll_search().set_default_directories) {
    set_default(LOAD_LIBRARY_SEARCH_SYSTEM32);
    return;
  }
  // Without it the current folder is still dropped from the search; the program's own folder
  // stays in it there, which is why every DLL is loaded by its full system path, and why those
  // that Windows loads by name are loaded from the system folder first, for the whole run.
  SetDllDirectoryA("");
  for (const char* dll : kLoadedByWindows) load_system_dll(dll).release();
}

Module load_system_dll(const char* name) {
  return Module(LoadLibraryExA(system_dll_path(name).c_str(), nullptr, dll_search().load_flags));
}
