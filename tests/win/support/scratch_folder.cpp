/*
 * Test folders are made and removed with the ANSI file API. remove_tree works depth first through
 * folder_names, and both TestFolder and fresh_folder clear their path before creating it.
 */
#include "scratch_folder.h"

#include <windows.h>

#include <filesystem>
#include <string>

#include "disk_checks.h"
#include "platform/runtime/codepage.h"

namespace test_support {

TestFolder::TestFolder(const char* tag) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  // Shared by every TestFolder in the process; with the process id it keeps paths apart, e.g. tag
  // "copy", process 4120, third folder gives "vantiro-copy-4120-3".
  static int serial = 0;
  path_ = Text(temp) + "vantiro-" + tag + "-" + std::to_string(GetCurrentProcessId()) + "-" +
          std::to_string(++serial);
  // Clears anything left at this path by an earlier process with the same id.
  remove_tree(path_);
  CreateDirectoryA(path_.c_str(), nullptr);
}

TestFolder::~TestFolder() { remove_tree(path_); }

Text fresh_folder(const Text& path) {
  remove_tree(path);
  std::error_code ec;
  // Goes through a wide path so code page 936 names survive; failure is ignored.
  std::filesystem::create_directories(wide_from_cp936(path), ec);
  return path;
}

void remove_tree(const Text& path) {
  const DWORD a = GetFileAttributesA(path.c_str());
  if (a == INVALID_FILE_ATTRIBUTES) return;
  // Read-only entries would make the delete or remove below fail, so the attribute is cleared
  // first.
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (a & FILE_ATTRIBUTE_DIRECTORY) {
    for (const Text& name : folder_names(path)) remove_tree(path + "\\" + name);
    RemoveDirectoryA(path.c_str());
  } else {
    DeleteFileA(path.c_str());
  }
}

Text program_folder() {
  char buf[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, buf, MAX_PATH);
  Text p(buf, n);
  // Drops the file name after the last backslash.
  return p.substr(0, p.rfind('\\'));
}

}  // namespace test_support
