#pragma once
// The window's pictures, embedded in the program by the build (ui/assets/).
#include <string_view>

#include "platform/runtime/bytes_value.h"

// The bytes of the asset file (such as "logo.png" or "window_icon.ico"); empty when the build
// made no such file.
BytesView ui_asset(std::string_view file_name);
