#pragma once
// A fresh folder under the Windows temp folder for one test, removed with its content after.
#include <string>
#include <vector>

#include "platform/runtime/text.h"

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

// Names directly inside a folder (code page 936 bytes), sorted; "." and ".." left out.
std::vector<Text> folder_names(const Text& folder);
// Every file and folder under folder, relative to it, sorted.
std::vector<Text> folder_tree(const Text& folder);
Text read_whole_file(const Text& path);
bool write_whole_file(const Text& path, const std::string& bytes);
void remove_tree(const Text& path);
