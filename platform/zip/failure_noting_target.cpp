#include "failure_noting_target.h"

namespace {

class NotingFile : public UnpackedFile {
 public:
  NotingFile(std::unique_ptr<UnpackedFile> inner, FailureNotingTarget& target)
      : inner_(std::move(inner)), target_(target) {}
  bool write(const std::uint8_t* data, std::size_t size) override {
    if (inner_->write(data, size)) return true;
    target_.note(UnzipFailure::cannot_write);
    return false;
  }
  bool finish() override {
    if (inner_->finish()) return true;
    target_.note(UnzipFailure::cannot_write);
    return false;
  }

 private:
  std::unique_ptr<UnpackedFile> inner_;
  FailureNotingTarget& target_;
};

}  // namespace

bool FailureNotingTarget::make_folder(const Text& path) {
  if (inner_.make_folder(path)) return true;
  // The destination itself or one of its parents, or a folder inside it for an entry.
  bool on_destination_path = destination_.compare(0, path.size(), path) == 0;
  note(on_destination_path ? UnzipFailure::destination : UnzipFailure::cannot_write);
  return false;
}

std::unique_ptr<UnpackedFile> FailureNotingTarget::create_file(const Text& path) {
  auto file = inner_.create_file(path);
  if (!file) {
    note(UnzipFailure::cannot_write);
    return nullptr;
  }
  created_any_ = true;
  return std::make_unique<NotingFile>(std::move(file), *this);
}

UnzipFailure FailureNotingTarget::failure_for(int result) const {
  if (result == 1) return UnzipFailure::none;
  if (result < 0) return UnzipFailure::no_archive;
  if (noted_ != UnzipFailure::none) return noted_;
  return created_any_ ? UnzipFailure::damaged_entry : UnzipFailure::not_a_zip;
}
