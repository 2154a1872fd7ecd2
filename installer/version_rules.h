#pragma once
// The text rules of the version reader: no Windows here, so the host tests build them too.
#include <optional>

#include "platform/runtime/text.h"

// True when text starts with a drive letter and holds ":\" or ":/" (after collapsing runs of
// "\" and "/"); with reject_drive_root a bare root such as C:\ counts as not full.
bool is_full_path(const Text& text, std::optional<bool> reject_drive_root = std::nullopt);

// A version text of exactly four "."-separated parts cut to its first two ("1.2.3.4" -> "1.2");
// any other text comes back whole.
Text major_minor_of(const Text& version);
