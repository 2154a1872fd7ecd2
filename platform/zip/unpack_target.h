#pragma once
// The file system that an unpack writes to. The Windows layer gives real files through the
// A functions; host tests and the fuzz target give their own.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/runtime/text.h"

// A file being written; dropping it closes it.
class UnpackedFile {
 public:
  virtual ~UnpackedFile() = default;
  virtual bool write(const std::uint8_t* data, std::size_t size) = 0;
  // Closes the file and gives it normal attributes.
  virtual bool finish() = 0;
};

class UnpackTarget {
 public:
  virtual ~UnpackTarget() = default;
  virtual bool is_file(const Text& path) = 0;
  virtual bool is_folder(const Text& path) = 0;
  // That one folder; its parent must exist.
  virtual bool make_folder(const Text& path) = 0;
  // Creates the file or empties an existing one; nullptr when that fails.
  virtual std::unique_ptr<UnpackedFile> create_file(const Text& path) = 0;
  virtual bool remove_file(const Text& path) = 0;
};
