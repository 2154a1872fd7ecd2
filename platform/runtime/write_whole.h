#pragma once
// Writing a whole block to an open file.
#include <windows.h>

#include <cstddef>
#include <cstdint>

// Writes all size bytes: one WriteFile call where it takes them all (up to 1 GiB a call), and
// another for whatever a short write left, so that a disk that fills up fails a call of its own
// and leaves its cause in GetLastError. False when a call fails or writes nothing.
bool write_whole(HANDLE file, const std::uint8_t* data, std::size_t size);
