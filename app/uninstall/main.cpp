// Uninstall.exe: removes what the installer wrote for Vantiro: the application's files in the
// folder this program lives in, the uninstall entry, the autostart value and the shell links.
// "/S" on the command line skips the confirmation and the closing message.
//
// A running program cannot delete its own file, so Uninstall.exe and the then empty install
// folder are handed to Windows for deletion at the next restart (MoveFileEx with
// MOVEFILE_DELAY_UNTIL_REBOOT, which needs the administrator rights this program asks for).
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "platform/runtime/handles.h"

namespace {

// Every file the installer unpacks, and the archive it may leave behind. Nothing else in the
// folder is touched: it may be a folder the user keeps other things in.
const wchar_t* const kInstalledFiles[] = {L"Vantiro.db",  L"VantiroCore.dll", L"VantiroUpdate.exe",
                                          L"VantiroNet.dll", L"Vantiro.exe",  L"VantiroRes.dll",
                                          L"kelvaro.zip"};
const wchar_t kUninstallKey[] = L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\kelvaro";
const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t kRunValue[] = L"kelvaro";

// True when the file is gone afterwards.
bool remove_if_present(const std::wstring& path) {
  if (DeleteFileW(path.c_str())) return true;
  DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::wstring shell_folder(int csidl) {
  wchar_t path[MAX_PATH];
  if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  return path;
}

bool remove_registry_entries() {
  bool ok = true;
  LSTATUS tree = RegDeleteTreeW(HKEY_LOCAL_MACHINE, kUninstallKey);
  if (tree == ERROR_SUCCESS) {
    tree = RegDeleteKeyW(HKEY_LOCAL_MACHINE, kUninstallKey);
    ok &= tree == ERROR_SUCCESS || tree == ERROR_FILE_NOT_FOUND;
  } else {
    ok &= tree == ERROR_FILE_NOT_FOUND;
  }
  RegKey run;
  LSTATUS opened = RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_SET_VALUE, run.receive());
  if (opened == ERROR_SUCCESS) {
    LSTATUS removed = RegDeleteValueW(run.get(), kRunValue);
    ok &= removed == ERROR_SUCCESS || removed == ERROR_FILE_NOT_FOUND;
  } else {
    ok &= opened == ERROR_FILE_NOT_FOUND;
  }
  return ok;
}

bool remove_links() {
  bool ok = true;
  std::wstring desktop = shell_folder(CSIDL_DESKTOPDIRECTORY);
  if (!desktop.empty()) ok &= remove_if_present(desktop + L"\\Vantiro.lnk");
  std::wstring programs = shell_folder(CSIDL_PROGRAMS);
  if (!programs.empty()) {
    std::wstring group = programs + L"\\Vantiro";
    ok &= remove_if_present(group + L"\\Vantiro.lnk");
    if (!RemoveDirectoryW(group.c_str())) {
      DWORD error = GetLastError();
      ok &= error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
  }
  return ok;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR command_line, int) {
  std::wstring args = command_line ? command_line : L"";
  bool silent = args.find(L"/S") != std::wstring::npos || args.find(L"/s") != std::wstring::npos;
  if (!silent && MessageBoxW(nullptr, L"确定要从此计算机上卸载 Vantiro 吗？", L"卸载 Vantiro",
                             MB_YESNO | MB_ICONQUESTION) != IDYES)
    return 2;

  wchar_t self[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (n == 0 || n == MAX_PATH) return 1;
  std::wstring folder(self, n);
  folder.erase(folder.find_last_of(L'\\'));

  bool ok = true;
  for (const wchar_t* name : kInstalledFiles) ok &= remove_if_present(folder + L"\\" + name);
  ok &= remove_registry_entries();
  ok &= remove_links();
  // This program last, then its folder once it is empty.
  MoveFileExW(self, nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
  MoveFileExW(folder.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);

  if (!silent)
    MessageBoxW(nullptr,
                ok ? L"Vantiro 已从此计算机上卸载。" : L"Vantiro 已卸载，但有些文件或设置未能删除。",
                L"卸载 Vantiro", MB_OK | (ok ? MB_ICONINFORMATION : MB_ICONWARNING));
  return ok ? 0 : 1;
}
