/*
 * Runs the unpack against the host's file system: each PosixUnpackTarget method converts its
 * Windows path with posix_path before calling stat, mkdir, fopen or unlink. make_folder and
 * create_file add the path, as given, to written before trying, so failed attempts are recorded
 * too. A created file owns its FILE handle, and finish closes it and reports whether the close
 * succeeded.
 */
#include "posix_unpack_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

class PosixFile : public UnpackedFile {
 public:
  explicit PosixFile(std::FILE* f) : f_(f) {}
  ~PosixFile() override { if (f_) std::fclose(f_); }
  bool write(const std::uint8_t* data, std::size_t size) override {
    return std::fwrite(data, 1, size, f_) == size;
  }
  bool finish() override {
    const bool ok = std::fclose(f_) == 0;
    // Cleared so the destructor does not close the handle a second time.
    f_ = nullptr;
    return ok;
  }

 private:
  std::FILE* f_;
};

}  // namespace

std::string posix_path(const Text& windows_path) {
  std::string p = windows_path;
  // Steps a whole character at a time, so the 0x5C ending 淺 (0x9C 0x5C) stays as it is.
  for (std::size_t i = 0; i < p.size(); i += char_length_at(p, i))
    if (p[i] == '\\') p[i] = '/';
  return p;
}

bool PosixUnpackTarget::is_file(const Text& path) {
  struct stat st;
  return ::stat(posix_path(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PosixUnpackTarget::is_folder(const Text& path) {
  struct stat st;
  return ::stat(posix_path(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PosixUnpackTarget::make_folder(const Text& path) {
  written.push_back(path);
  return ::mkdir(posix_path(path).c_str(), 0755) == 0;
}

std::unique_ptr<UnpackedFile> PosixUnpackTarget::create_file(const Text& path) {
  written.push_back(path);
  std::FILE* f = std::fopen(posix_path(path).c_str(), "wb");
  if (!f) return nullptr;
  return std::make_unique<PosixFile>(f);
}

bool PosixUnpackTarget::remove_file(const Text& path) {
  return ::unlink(posix_path(path).c_str()) == 0;
}
