#pragma once
// Loading a DLL that Windows ships: from the system folder only, never the program's folder or
// the current folder, so a DLL of the same name planted beside a downloaded program never runs.
#include "handles.h"

// Start-up: DLLs loaded from here on are searched for in the system folder only where Windows
// can do that (SetDefaultDllDirectories); everywhere the current folder leaves the search.
void keep_dll_search_to_system_folder();

// The DLL by its full path in the system folder (a name that already holds a path is kept);
// its own imports come from the system folder too where Windows supports that. Empty when it
// cannot be loaded.
Module load_system_dll(const char* name);
