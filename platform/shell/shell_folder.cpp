#include <windows.h>
#include <shlobj.h>

#include "folder_text.h"
#include "platform/shell/shell.h"

namespace {

int csidl_for(int n) {
  switch (n) {
    case 1: return CSIDL_PERSONAL;
    case 3: return CSIDL_DESKTOPDIRECTORY;
    case 6: return CSIDL_PROGRAMS;
    default: return -1;
  }
}

}  // namespace

Text shell_folder(int n) {
  const int csidl = csidl_for(n);
  if (csidl < 0) return Text();
  // No CSIDL_FLAG_CREATE: a missing folder is reported, not made. The A form gives the path in
  // the ANSI code page, the one every other file command of the run time uses.
  char path[MAX_PATH] = {};
  if (SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK || !path[0])
    return Text();
  return with_trailing_backslash(path);
}
