#include "win_unpack_target.h"

#include "platform/runtime/handles.h"

namespace {

class WinUnpackedFile : public UnpackedFile {
 public:
  WinUnpackedFile(FileHandle file, Text path) : file_(std::move(file)), path_(std::move(path)) {}

  bool write(const std::uint8_t* data, std::size_t size) override {
    while (size > 0) {
      const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
      DWORD written = 0;
      if (!WriteFile(file_.get(), data, chunk, &written, nullptr) || written != chunk) return false;
      data += chunk;
      size -= chunk;
    }
    return true;
  }

  bool finish() override {
    if (!CloseHandle(file_.release())) return false;
    return SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL) != FALSE;
  }

 private:
  FileHandle file_;
  Text path_;
};

DWORD attributes_of(const Text& path) { return GetFileAttributesA(path.c_str()); }

}  // namespace

bool WinUnpackTarget::is_file(const Text& path) {
  const DWORD a = attributes_of(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool WinUnpackTarget::is_folder(const Text& path) {
  const DWORD a = attributes_of(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool WinUnpackTarget::make_folder(const Text& path) {
  return CreateDirectoryA(path.c_str(), nullptr) != FALSE;
}

std::unique_ptr<UnpackedFile> WinUnpackTarget::create_file(const Text& path) {
  // Windows refuses to replace a read-only file; Wine running as root would not, so ask first.
  const DWORD a = attributes_of(path);
  if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY)) return nullptr;
  FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return nullptr;
  return std::make_unique<WinUnpackedFile>(std::move(file), path);
}

bool WinUnpackTarget::remove_file(const Text& path) { return DeleteFileA(path.c_str()) != FALSE; }
