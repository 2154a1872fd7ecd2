#pragma once
// Passes every call to the real target and notes the first failure on the writing side, so an
// unpack's result can be explained without the core knowing about it.
#include "unpack_target.h"
#include "unzip_failure.h"

class FailureNotingTarget : public UnpackTarget {
 public:
  FailureNotingTarget(UnpackTarget& inner, const Text& destination)
      : inner_(inner), destination_(destination) {}

  bool is_file(const Text& path) override { return inner_.is_file(path); }
  bool is_folder(const Text& path) override { return inner_.is_folder(path); }
  bool make_folder(const Text& path) override;
  std::unique_ptr<UnpackedFile> create_file(const Text& path) override;
  bool remove_file(const Text& path) override { return inner_.remove_file(path); }

  // Why an unpack over this target with the given result did not end with 1.
  UnzipFailure failure_for(int result) const;
  void note(UnzipFailure failure) {
    if (noted_ == UnzipFailure::none) noted_ = failure;
  }

 private:
  UnpackTarget& inner_;
  Text destination_;
  UnzipFailure noted_ = UnzipFailure::none;
  bool created_any_ = false;
};
