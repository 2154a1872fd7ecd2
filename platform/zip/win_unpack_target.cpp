/*
 * Writes unpacked entries to real Windows files and folders through the A functions, noting in
 * last_fault_ why the latest failed create, write, finish or folder creation failed. create_file
 * hands back a WinUnpackedFile that holds a reference to that same fault slot, so the target must
 * outlive every file it made. A caller writes the data, then calls finish to close the handle and
 * reset the file's attributes.
 */
#include "win_unpack_target.h"

#include "platform/runtime/handles.h"
#include "platform/runtime/write_whole.h"

namespace {

// Notes why the call that failed just now failed, and gives false.
bool failed(FileFault& fault) {
  // Must run straight after the failing call, before any other call can overwrite the thread's
  // last error.
  fault = file_fault_of(GetLastError());
  return false;
}

class WinUnpackedFile : public UnpackedFile {
 public:
  WinUnpackedFile(FileHandle file, Text path, FileFault& fault)
      : file_(std::move(file)), path_(std::move(path)), fault_(fault) {}

  bool write(const std::uint8_t* data, std::size_t size) override {
    // Chained with || so the fault is noted only when the write fails, and false is still
    // returned.
    return write_whole(file_.get(), data, size) || failed(fault_);
  }

  bool finish() override {
    // release hands the handle to CloseHandle, so file_ no longer owns it whichever way the close
    // goes.
    if (!CloseHandle(file_.release())) return failed(fault_);
    return SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL) != FALSE || failed(fault_);
  }

 private:
  FileHandle file_;
  Text path_;
  FileFault& fault_;
};

DWORD attributes_of(const Text& path) { return GetFileAttributesA(path.c_str()); }

}  // namespace

bool WinUnpackTarget::is_file(const Text& path) {
  const DWORD a = attributes_of(path);
  // INVALID_FILE_ATTRIBUTES covers a path that does not exist or cannot be queried; both read as
  // not a file here and as not a folder below.
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool WinUnpackTarget::is_folder(const Text& path) {
  const DWORD a = attributes_of(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool WinUnpackTarget::make_folder(const Text& path) {
  return CreateDirectoryA(path.c_str(), nullptr) != FALSE || failed(last_fault_);
}

std::unique_ptr<UnpackedFile> WinUnpackTarget::create_file(const Text& path) {
  // Windows refuses to replace a read-only file (access denied); Wine running as root would
  // not, so ask first.
  const DWORD a = attributes_of(path);
  if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY)) {
    last_fault_ = FileFault::access_denied;
    return nullptr;
  }
  FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    failed(last_fault_);
    return nullptr;
  }
  return std::make_unique<WinUnpackedFile>(std::move(file), path, last_fault_);
}

// No fault is noted here, so last_fault_ keeps whatever it held before.
bool WinUnpackTarget::remove_file(const Text& path) { return DeleteFileA(path.c_str()) != FALSE; }
