#pragma once
// File commands of the run time (Windows A functions; paths are code page 936 texts).
#include <cstdint>
#include "bytes_value.h"
#include "file_fault.h"
#include "text.h"

// True when a file or a folder of that name exists.
bool path_exists(const Text& path);
// Creates that one folder (not its parents); true on success.
bool create_folder(const Text& path);
// True when deleted; a file open without delete sharing stays.
bool remove_file(const Text& path);
// The size in bytes (its low 32 bits, signed); -1 when there is no such file.
std::int32_t file_length(const Text& path);
// path made full against the current folder (a drive-relative one against that drive's current
// folder), as Windows reads it: "." and ".." parts resolved, "/" turned into "\". "" when Windows
// cannot make it full.
Text full_path_of(const Text& path);
// Creates or empties the file (opened for writing only, shared with nobody, normal attributes),
// writes the bytes in one call and closes it. False for an empty path or on any failure; fault,
// when given, then receives why.
bool save_bytes_to_file(const Text& path, const BytesView& bytes, FileFault* fault = nullptr);
