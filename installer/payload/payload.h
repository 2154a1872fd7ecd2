#pragma once
// The archive the installer carries, as a view into its stored bytes value (never a copy).
#include <cstdint>
#include "platform/runtime/bytes_value.h"

// The stored block: a 32-bit 1, the 32-bit archive length, the archive's bytes.
extern "C" const std::uint8_t vantiro_archive_block[];

BytesView embedded_archive();
