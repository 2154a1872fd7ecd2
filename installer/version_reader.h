#pragma once
// FileVersion of an executable, for the uninstall entry.
#include <optional>

#include "platform/runtime/text.h"

// The FileVersion text of path ("" or left out: the installer's own program file), cut to
// major.minor when major_minor_only (left out: true) and it has exactly four parts. A path that
// is not full (is_full_path) gives "". On failure "" and, when message is given, the failure
// message stored in it.
Text get_version_text(const std::optional<Text>& path = std::nullopt, Text* message = nullptr,
                      std::optional<bool> major_minor_only = std::nullopt);

// The FileVersion string of the file's version resource under its first translation entry;
// "" on every failure, with the three early failures' messages stored in message when given.
Text read_file_version(const Text& path, Text* message = nullptr);
