#pragma once
// Why a file or a folder could not be created or written, read from the system's error code at
// the call that failed.
#include <cstdint>

enum class FileFault {
  none,
  disk_full,
  path_too_long,
  in_use,         // open in another program that shares it for no writing, or locked
  access_denied,  // read-only, or no right to write there
  other,
};

// The fault for a Windows error code (GetLastError after the failed call).
FileFault file_fault_of(std::uint32_t error_code);
