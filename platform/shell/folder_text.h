#pragma once
// Path texts of the shell layer (code page 936, double-byte aware).
#include <string_view>

#include "platform/runtime/text.h"

// path with one "\" at its end (a 0x5C that ends a double-byte character does not count).
Text with_trailing_backslash(std::string_view path);
// The link file name rule: ".lnk" appended when the part after the last "\" holds no ".".
Text link_file_path(std::string_view link_path);
