#pragma once
// Helpers for the install handler tests: the places an install writes to, shell links read
// back through IShellLink, and a stand-in owner for the installer's error boxes. The shared
// support library gives the folders, registry read-backs and the error-box watcher.
#include <windows.h>
#include <shlobj.h>

#include <optional>
#include <string>

#include "platform/runtime/codepage.h"
#include "platform/runtime/handles.h"
#include "platform/runtime/text.h"
#include "support/disk_checks.h"
#include "support/error_boxes.h"
#include "support/registry_read.h"
#include "support/scratch_folder.h"

namespace install_test {

using namespace test_support;

constexpr const char* kUninstallKey =
    "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\kelvaro";
constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Unlike read_whole_file: "" when the file is missing, and it reads a file that another program
// still has open for writing (a marker program's report, the archive during the unpack).
inline std::string read_file(const Text& path) {
  FileHandle f(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr));
  std::string out;
  if (!f) return out;
  char buf[65536];
  DWORD n = 0;
  while (ReadFile(f.get(), buf, sizeof buf, &n, nullptr) && n) out.append(buf, n);
  return out;
}
inline std::int64_t size_of(const Text& path) {
  WIN32_FILE_ATTRIBUTE_DATA d;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &d)) return -1;
  return (static_cast<std::int64_t>(d.nFileSizeHigh) << 32) | d.nFileSizeLow;
}
inline void copy_file(const Text& from, const Text& to) { CopyFileA(from.c_str(), to.c_str(), FALSE); }

inline Text special_folder(int csidl) {
  char p[MAX_PATH];
  if (FAILED(SHGetFolderPathA(nullptr, csidl, nullptr, 0, p))) return Text();
  return Text(p);
}
inline Text desktop_link() { return special_folder(CSIDL_DESKTOPDIRECTORY) + "\\Vantiro.lnk"; }
inline Text programs_menu_folder() { return special_folder(CSIDL_PROGRAMS) + "\\Vantiro"; }
inline Text programs_menu_link() { return programs_menu_folder() + "\\Vantiro.lnk"; }

// The target path stored in a shell link, read through IShellLink; nullopt when it cannot be
// loaded.
inline std::optional<Text> link_target(const Text& link_path) {
  ComPtr<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.receive_void())))
    return std::nullopt;
  ComPtr<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.receive_void()))) return std::nullopt;
  if (FAILED(file->Load(wide_from_cp936(link_path).c_str(), STGM_READ))) return std::nullopt;
  wchar_t target[MAX_PATH] = {};
  if (FAILED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH))) return std::nullopt;
  return cp936_from_wide(target);
}

// Removes what an install registers, so each test starts from a clean machine.
inline void clear_install_state() {
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, kUninstallKey);
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKey);
  RegKey run;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_SET_VALUE, run.receive()) == ERROR_SUCCESS)
    RegDeleteValueA(run.get(), "kelvaro");
  DeleteFileA(desktop_link().c_str());
  remove_tree(programs_menu_folder());
}

// A plain visible top-level window that stands for the installer's main window as the owner
// of its error boxes.
class OwnerWindow {
 public:
  OwnerWindow() {
    hwnd_ = CreateWindowExW(0, L"STATIC", L"Vantiro test owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                            0, 0, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  ~OwnerWindow() { DestroyWindow(hwnd_); }
  OwnerWindow(const OwnerWindow&) = delete;
  OwnerWindow& operator=(const OwnerWindow&) = delete;
  HWND get() const { return hwnd_; }

 private:
  HWND hwnd_ = nullptr;
};

}  // namespace install_test
