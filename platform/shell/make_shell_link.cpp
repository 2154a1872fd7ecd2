#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include "folder_text.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/handles.h"
#include "platform/shell/shell.h"

bool make_shell_link(const Text& link_path, const Text& target,
                     const std::optional<Text>& description, const std::optional<Text>& arguments,
                     const std::optional<Text>& working_folder) {
  const Text path = link_file_path(link_path);
  if (path.size() >= MAX_PATH) return false;

  ComPtr<IShellLinkA> link;
  // The GUIDs come from the headers' own declarations (__uuidof), not from libuuid, whose
  // objects each bring whole tables of them.
  if (FAILED(CoCreateInstance(__uuidof(ShellLink), nullptr, CLSCTX_INPROC_SERVER, __uuidof(IShellLinkA),
                              link.receive_void())))
    return false;
  if (FAILED(link->SetPath(target.c_str()))) return false;
  link->SetShowCmd(SW_SHOW);
  if (description && FAILED(link->SetDescription(description->c_str()))) return false;
  if (arguments && FAILED(link->SetArguments(arguments->c_str()))) return false;
  if (working_folder && FAILED(link->SetWorkingDirectory(working_folder->c_str()))) return false;

  ComPtr<IPersistFile> file;
  if (FAILED(link->QueryInterface(__uuidof(IPersistFile), file.receive_void()))) return false;
  // IPersistFile takes UTF-16: convert from code page 936 explicitly, whatever the system's.
  const std::wstring wide = wide_from_cp936(path);
  return SUCCEEDED(file->Save(wide.c_str(), TRUE));
}
