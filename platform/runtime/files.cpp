/*
 * Wraps the Windows A file functions, turning their results into a bool, -1 or "" on failure. Only
 * save_bytes_to_file reports a reason, read by file_fault_of from GetLastError right after the
 * failing call.
 */
#include "files.h"

#include "handles.h"
#include "write_whole.h"

bool path_exists(const Text& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool create_folder(const Text& path) { return CreateDirectoryA(path.c_str(), nullptr) != FALSE; }

bool remove_file(const Text& path) { return DeleteFileA(path.c_str()) != FALSE; }

std::int32_t file_length(const Text& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return -1;
  // Only the low 32 bits count: a file of 4 GiB plus 5 bytes gives 5, and one of 3 GiB gives a
  // negative number.
  return static_cast<std::int32_t>(data.nFileSizeLow);
}

Text full_path_of(const Text& path) {
  // The first call gives the size the full path needs, the terminating zero included.
  const DWORD needed = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return Text();
  Text full(needed, '\0');
  const DWORD length = GetFullPathNameA(path.c_str(), needed, full.data(), nullptr);
  // A result of needed or more is a size still required, meaning nothing was written, so it is
  // treated as failure.
  if (length == 0 || length >= needed) return Text();
  // On success length excludes the zero, so the resize drops it.
  full.resize(length);
  return full;
}

bool save_bytes_to_file(const Text& path, const BytesView& bytes, FileFault* fault) {
  const auto failed = [fault](FileFault why) {
    if (fault) *fault = why;
    return false;
  };
  if (path.empty()) return failed(FileFault::other);
  FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return failed(file_fault_of(GetLastError()));
  // GetLastError is read before the handle's destructor closes the file, which could overwrite the
  // code.
  if (!write_whole(file.get(), bytes.data, bytes.size)) return failed(file_fault_of(GetLastError()));
  return true;
}
