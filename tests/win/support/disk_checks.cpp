/*
 * Gives the Windows tests their disk checks: whether a path exists as any entry, as a file or as a
 * folder; the sorted names in a folder and, recursively, in its whole tree; and whole-file reads
 * and writes. Narrow paths go through the ANSI Windows calls, and the wide exists goes through the
 * wide one.
 */
#include "disk_checks.h"

#include <windows.h>

#include <algorithm>

#include "platform/runtime/handles.h"

namespace test_support {

namespace {

// Search handles mark failure with INVALID_HANDLE_VALUE rather than null and are closed with
// FindClose, so they need their own traits.
struct FindTraits {
  static HANDLE invalid() { return INVALID_HANDLE_VALUE; }
  static void close(HANDLE h) { FindClose(h); }
};
using FindHandle = UniqueHandle<HANDLE, FindTraits>;

constexpr DWORD kNothing = INVALID_FILE_ATTRIBUTES;

}  // namespace

bool exists(const Text& path) { return GetFileAttributesA(path.c_str()) != kNothing; }
bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != kNothing; }

bool file_exists(const Text& path) {
  const DWORD a = GetFileAttributesA(path.c_str());
  return a != kNothing && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool folder_exists(const Text& path) {
  const DWORD a = GetFileAttributesA(path.c_str());
  return a != kNothing && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<Text> folder_names(const Text& folder) {
  std::vector<Text> names;
  WIN32_FIND_DATAA data;
  FindHandle find(FindFirstFileA((folder + "\\*").c_str(), &data));
  // A missing or unreadable folder gives an empty list.
  if (!find) return names;
  do {
    const Text name = data.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(find.get(), &data));
  std::sort(names.begin(), names.end());
  return names;
}

// Names are relative to folder and sorted after the recursion: a folder "a" holding "b" gives
// {"a", "a\\b"}.
std::vector<Text> folder_tree(const Text& folder) {
  std::vector<Text> all;
  for (const Text& name : folder_names(folder)) {
    all.push_back(name);
    if (folder_exists(folder + "\\" + name))
      for (const Text& sub : folder_tree(folder + "\\" + name)) all.push_back(name + "\\" + sub);
  }
  std::sort(all.begin(), all.end());
  return all;
}

Text read_whole_file(const Text& path) {
  FileHandle f(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                           nullptr));
  // "<missing>" marks a file that cannot be opened, which keeps it apart from the empty text of an
  // empty file.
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
  // Opens without sharing, replacing any existing file, and succeeds only when every byte was
  // written.
  return f && WriteFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

}  // namespace test_support
