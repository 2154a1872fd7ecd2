#pragma once
// Backslash paths, double-byte aware: a 0x5C that ends a double-byte character is no separator.
#include <string_view>

#include "platform/runtime/text.h"
#include "unpack_target.h"

// folder and relative joined by one "\" (none added when folder already ends with one).
Text join_path(std::string_view folder, std::string_view relative);
// The folder and every missing parent of it; true when it exists afterwards.
bool make_folders(UnpackTarget& target, const Text& folder);
