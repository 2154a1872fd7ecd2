/*
 * Maps the few Windows error codes that are reported apart onto FileFault; every other code,
 * success included, gives other.
 */
#include "file_fault.h"

#include <windows.h>

FileFault file_fault_of(std::uint32_t error_code) {
  switch (error_code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return FileFault::disk_full;
    case ERROR_FILENAME_EXCED_RANGE: return FileFault::path_too_long;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return FileFault::in_use;
    case ERROR_ACCESS_DENIED: return FileFault::access_denied;
    default: return FileFault::other;
  }
}
