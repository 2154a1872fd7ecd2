#pragma once
// Real files and folders through the Windows A functions (paths are code page 936 texts).
#include "unpack_target.h"

class WinUnpackTarget : public UnpackTarget {
 public:
  bool is_file(const Text& path) override;
  bool is_folder(const Text& path) override;
  bool make_folder(const Text& path) override;
  std::unique_ptr<UnpackedFile> create_file(const Text& path) override;
  bool remove_file(const Text& path) override;
};
