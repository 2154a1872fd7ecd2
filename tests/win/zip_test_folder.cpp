/*
 * File helpers for the tests, built on the ANSI Windows calls so names stay as code page bytes.
 * folder_names lists one level through a find handle that closes itself; folder_tree recurses
 * through folder_names and prefixes each sub-name with its folder; remove_tree deletes depth
 * first. TestFolder picks a temp path unique per process and instance, clears anything already
 * there, creates it, and removes the whole tree when destroyed.
 */
#include "zip_test_folder.h"

#include <windows.h>

#include <algorithm>

#include "platform/runtime/handles.h"

namespace {

// Find handles use INVALID_HANDLE_VALUE as empty and must be closed with FindClose rather than
// CloseHandle.
struct FindTraits {
  static HANDLE invalid() { return INVALID_HANDLE_VALUE; }
  static void close(HANDLE h) { FindClose(h); }
};
using FindHandle = UniqueHandle<HANDLE, FindTraits>;

}  // namespace

std::vector<Text> folder_names(const Text& folder) {
  std::vector<Text> names;
  WIN32_FIND_DATAA data;
  FindHandle find(FindFirstFileA((folder + "\\*").c_str(), &data));
  // A missing or unreadable folder gives an empty list, not an error.
  if (!find) return names;
  do {
    const Text name = data.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(find.get(), &data));
  // FindNextFileA order depends on the file system; byte-order sorting makes lists comparable,
  // with uppercase before lowercase, so "Uninstall.exe" precedes "app.db".
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<Text> folder_tree(const Text& folder) {
  std::vector<Text> all;
  for (const Text& name : folder_names(folder)) {
    all.push_back(name);
    const DWORD a = GetFileAttributesA((folder + "\\" + name).c_str());
    // Only directories are descended into; their entries come back as "sub\name".
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY))
      for (const Text& sub : folder_tree(folder + "\\" + name)) all.push_back(name + "\\" + sub);
  }
  // Sorted again as a whole, since each folder's prefixed entries were added right after it.
  std::sort(all.begin(), all.end());
  return all;
}

void remove_tree(const Text& path) {
  const DWORD a = GetFileAttributesA(path.c_str());
  if (a == INVALID_FILE_ATTRIBUTES) return;
  // Attributes are reset first, since read-only files and folders would otherwise refuse deletion.
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (a & FILE_ATTRIBUTE_DIRECTORY) {
    for (const Text& name : folder_names(path)) remove_tree(path + "\\" + name);
    RemoveDirectoryA(path.c_str());
  } else {
    DeleteFileA(path.c_str());
  }
}

Text read_whole_file(const Text& path) {
  FileHandle f(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                           nullptr));
  // "<missing>" stands for a file that could not be opened, which tests compare against to show
  // nothing was written.
  if (!f) return "<missing>";
  Text all;
  char buf[65536];
  DWORD got = 0;
  while (ReadFile(f.get(), buf, sizeof buf, &got, nullptr) && got > 0) all.append(buf, got);
  return all;
}

bool write_whole_file(const Text& path, const std::string& bytes) {
  FileHandle f(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  // True only if the file opened and every byte was written; CREATE_ALWAYS truncates any existing
  // file first.
  return f && WriteFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

TestFolder::TestFolder(const char* tag) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  // The process id and this per-process counter together keep folders apart across instances and
  // across test runs going at once.
  static int serial = 0;
  path_ = Text(temp) + "vantiro-" + tag + "-" + std::to_string(GetCurrentProcessId()) + "-" +
          std::to_string(++serial);
  // Clears anything left under the same name before creating the folder.
  remove_tree(path_);
  CreateDirectoryA(path_.c_str(), nullptr);
}

TestFolder::~TestFolder() { remove_tree(path_); }
