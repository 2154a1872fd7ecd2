#pragma once
// Folders that a test makes and removes: a fresh one under the Windows temp folder, or one at
// a fixed place emptied first; and the folder of the running test program.
#include "platform/runtime/text.h"

namespace test_support {

// A fresh folder under the Windows temp folder for one test, removed with its content after.
class TestFolder {
 public:
  explicit TestFolder(const char* tag);
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const Text& path() const { return path_; }
  Text operator/(const Text& relative) const { return path_ + "\\" + relative; }

 private:
  Text path_;
};

// The folder emptied and recreated (with its parents); gives the path back.
Text fresh_folder(const Text& path);
// A file, or a folder with everything under it, read-only entries included; nothing when
// there is nothing at path.
void remove_tree(const Text& path);
// The folder of the running test program (helper programs are built beside it).
Text program_folder();

}  // namespace test_support
