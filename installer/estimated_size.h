#pragma once
// The uninstall entry's EstimatedSize: a size in bytes (a file_length, -1 for a missing file)
// as kibibytes with halves counted up, as the double that the registry write truncates.
#include <cstdint>

double estimated_size_kib(std::int32_t bytes);
