#pragma once
// Passes every call to the real files and notes the first failure on the writing side, with the
// system's reason and the path refused, so an unpack's result can be explained without the core
// knowing about it.
#include "unzip_failure.h"
#include "win_unpack_target.h"

class FailureNotingTarget : public UnpackTarget {
 public:
  FailureNotingTarget(WinUnpackTarget& inner, const Text& destination)
      : inner_(inner), destination_(destination) {}

  bool is_file(const Text& path) override { return inner_.is_file(path); }
  bool is_folder(const Text& path) override { return inner_.is_folder(path); }
  bool make_folder(const Text& path) override;
  std::unique_ptr<UnpackedFile> create_file(const Text& path) override;
  bool remove_file(const Text& path) override { return inner_.remove_file(path); }

  // Why an unpack over this target with the given result did not end with 1.
  UnzipFailure failure_for(int result) const;
  // A failed write of the file at path, for the reason the real files give.
  void note_write_failure(UnzipCause cause, const Text& path) {
    if (noted_.cause == UnzipCause::none) noted_ = {cause, inner_.last_fault(), path};
  }

 private:
  WinUnpackTarget& inner_;
  Text destination_;
  UnzipFailure noted_;
  bool created_any_ = false;
};
