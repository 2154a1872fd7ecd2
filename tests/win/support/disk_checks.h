#pragma once
// What is on disk, read back with the plain file API: whether a path is there, the names in a
// folder, and whole files.
#include <string>
#include <vector>

#include "platform/runtime/text.h"

namespace test_support {

// Anything at the path, a file or a folder.
bool exists(const Text& path);
bool exists(const std::wstring& path);
bool file_exists(const Text& path);    // a file, not a folder
bool folder_exists(const Text& path);  // a folder, not a file

// Names directly inside a folder (code page 936 bytes), sorted; "." and ".." left out.
std::vector<Text> folder_names(const Text& folder);
// Every file and folder under folder, relative to it, sorted.
std::vector<Text> folder_tree(const Text& folder);

// The whole file, or "<missing>" when it cannot be opened.
Text read_whole_file(const Text& path);
bool write_whole_file(const Text& path, const std::string& bytes);

}  // namespace test_support
