#include "runtime_start.h"

#include <windows.h>
#include <ole2.h>

#include "fatal_error.h"
#include "process.h"
#include "system_dll.h"

namespace {
bool ole_started = false;
}

void runtime_start() {
  // Only the system folder is searched for DLLs loaded from here on: a DLL planted beside a
  // downloaded installer is never picked up.
  keep_dll_search_to_system_folder();
  HRESULT ole = OleInitialize(nullptr);
  if (FAILED(ole)) fatal_runtime_message(join_texts("初始化 OLE 失败，HRESULT 0x", hex_digits(ole)));
  ole_started = true;
  Text folder = installer_folder();
  // A drive root needs its backslash back to name the root rather than the drive's current folder.
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';
  SetCurrentDirectoryA(folder.c_str());
}

void runtime_release() {
  if (ole_started) {
    OleUninitialize();
    ole_started = false;
  }
}
