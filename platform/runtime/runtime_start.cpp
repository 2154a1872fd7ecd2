#include "runtime_start.h"

#include <windows.h>
#include <ole2.h>

#include "process.h"
#include "system_dll.h"

namespace {
bool ole_started = false;
}

bool runtime_start() {
  // Only the system folder is searched for DLLs loaded from here on: a DLL planted beside a
  // downloaded installer is never picked up.
  keep_dll_search_to_system_folder();
  if (FAILED(OleInitialize(nullptr))) return false;
  ole_started = true;
  Text folder = installer_folder();
  // A drive root needs its backslash back to name the root rather than the drive's current folder.
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';
  SetCurrentDirectoryA(folder.c_str());
  return true;
}

void runtime_release() {
  if (ole_started) {
    OleUninitialize();
    ole_started = false;
  }
}
