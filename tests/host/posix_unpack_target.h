#pragma once
// The unpack's file system on the host: Windows paths turned into POSIX ones ("\" outside
// double-byte characters becomes "/"). Remembers every path it was asked to write.
#include <string>
#include <vector>

#include "platform/zip/unpack_target.h"

std::string posix_path(const Text& windows_path);

class PosixUnpackTarget : public UnpackTarget {
 public:
  bool is_file(const Text& path) override;
  bool is_folder(const Text& path) override;
  bool make_folder(const Text& path) override;
  std::unique_ptr<UnpackedFile> create_file(const Text& path) override;
  bool remove_file(const Text& path) override;

  std::vector<Text> written;  // folders made and files created, as given
};
