/*
 * Wraps the real target and notes only the first writing failure, with its cause, the real files'
 * fault and the path. The files it creates are wrapped the same way. failure_for turns an unpack's
 * result into an UnzipFailure from that note.
 */
#include "failure_noting_target.h"

namespace {

class NotingFile : public UnpackedFile {
 public:
  NotingFile(std::unique_ptr<UnpackedFile> inner, FailureNotingTarget& target, const Text& path)
      : inner_(std::move(inner)), target_(target), path_(path) {}
  bool write(const std::uint8_t* data, std::size_t size) override {
    // noted() runs only when the inner write fails and returns false, so the failure still reaches
    // the caller.
    return inner_->write(data, size) || noted();
  }
  bool finish() override { return inner_->finish() || noted(); }

 private:
  bool noted() {
    target_.note_write_failure(UnzipCause::cannot_write, path_);
    return false;
  }

  std::unique_ptr<UnpackedFile> inner_;
  FailureNotingTarget& target_;
  Text path_;
};

}  // namespace

bool FailureNotingTarget::make_folder(const Text& path) {
  if (inner_.make_folder(path)) return true;
  // The destination itself or one of its parents, or a folder inside it for an entry.
  bool on_destination_path = destination_.compare(0, path.size(), path) == 0;
  note_write_failure(on_destination_path ? UnzipCause::destination : UnzipCause::cannot_make_folder, path);
  return false;
}

std::unique_ptr<UnpackedFile> FailureNotingTarget::create_file(const Text& path) {
  auto file = inner_.create_file(path);
  if (!file) {
    note_write_failure(UnzipCause::cannot_write, path);
    return nullptr;
  }
  created_any_ = true;
  return std::make_unique<NotingFile>(std::move(file), *this, path);
}

UnzipFailure FailureNotingTarget::failure_for(int result) const {
  if (result == 1) return {};
  UnzipFailure failure;
  if (result < 0) {
    failure.cause = UnzipCause::no_archive;
  } else if (noted_.cause != UnzipCause::none) {
    failure = noted_;
  } else {
    // Nothing noted: a damaged entry if any file was created, else not a zip.
    failure.cause = created_any_ ? UnzipCause::damaged_entry : UnzipCause::not_a_zip;
  }
  return failure;
}
