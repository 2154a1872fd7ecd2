#pragma once
// Real files and folders through the Windows A functions (paths are code page 936 texts).
#include "platform/runtime/file_fault.h"
#include "unpack_target.h"

class WinUnpackTarget : public UnpackTarget {
 public:
  // Why the last failed create, write or finish failed, read from the system at that call.
  FileFault last_fault() const { return last_fault_; }

  bool is_file(const Text& path) override;
  bool is_folder(const Text& path) override;
  bool make_folder(const Text& path) override;
  std::unique_ptr<UnpackedFile> create_file(const Text& path) override;
  bool remove_file(const Text& path) override;

 private:
  FileFault last_fault_ = FileFault::none;
};
