#include <windows.h>
#include <shlobj.h>

#include "platform/runtime/codepage.h"
#include "platform/runtime/handles.h"
#include "platform/shell/shell.h"
#include "window_states.h"

Text pick_folder(const Text& title, bool include_files) {
  // The title is a code page 936 text: the W dialog shows it right on any system.
  const std::wstring wide_title = wide_from_cp936(title);
  wchar_t display_name[MAX_PATH] = {};
  BROWSEINFOW info{};
  info.hwndOwner = GetActiveWindow();
  info.pidlRoot = nullptr;  // the desktop
  info.pszDisplayName = display_name;
  info.lpszTitle = wide_title.c_str();
  info.ulFlags = BIF_EDITBOX | (include_files ? BIF_BROWSEINCLUDEFILES : 0);

  CoTaskMem<PIDLIST_ABSOLUTE> item;
  {
    ThreadWindowsDisabled disabled;
    item.reset(SHBrowseForFolderW(&info));
  }
  if (!item) return Text();
  wchar_t path[MAX_PATH] = {};
  if (!SHGetPathFromIDListW(item.get(), path)) return Text();
  return cp936_from_wide(path);
}
