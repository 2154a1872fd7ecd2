#pragma once
// FileVersion of an executable for the uninstall entry, with the path test in front of it.
#include <optional>
#include "platform/runtime/text.h"

// True when text starts with a drive letter and holds ":\" or ":/" (after collapsing runs of
// "\" and "/"); with reject_drive_root a bare root such as C:\ counts as not full.
bool is_full_path(const Text& text, std::optional<bool> reject_drive_root = std::nullopt);

// The FileVersion text of path ("" or left out: the installer's own program file), cut to
// major.minor when major_minor_only (left out: true) and it has exactly four parts. On failure
// "" and, when message is given, the failure message stored in it.
Text get_version_text(const std::optional<Text>& path = std::nullopt, Text* message = nullptr,
                      std::optional<bool> major_minor_only = std::nullopt);

// The FileVersion string of the file's version resource under its first translation entry;
// "" on every failure, with the three early failures' messages stored in message when given.
Text read_file_version(const Text& path, Text* message = nullptr);
