#pragma once
// Where an archive entry may go inside the destination folder.
#include <optional>
#include <string_view>

#include "platform/runtime/text.h"

// The entry's stored name as a path relative to the destination: "/" turned into "\", a
// folder entry keeping its final "\". No value for a name that could reach outside the
// destination or that Windows would read differently from how it is checked here: empty,
// starting with "\" or "/", holding a ":" (drive or stream) or a control character, an empty,
// "." or ".." part (or any part of dots and spaces only, which Windows trims to nothing), a
// device name, or a broken double-byte character (or a byte 0x80 or 0xFF).
std::optional<Text> entry_relative_path(std::string_view stored_name);

// True for a relative path that names a folder: it ends with a "\" of its own, not with the
// second byte 0x5C of a double-byte character.
bool is_folder_path(std::string_view relative_path);
