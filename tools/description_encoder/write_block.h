#pragma once
// Encodes a window description, reads the block back as the run time will, and writes it to a
// file only when both succeeded.
#include <filesystem>
#include <string>

#include "ui/description_format/description_format.h"

// Empty on success, else what went wrong.
std::string write_description_block(const WindowDescription& window, const AssetResolver& assets,
                                    const std::filesystem::path& out);
