#pragma once
// Why an unpack did not end with 1, for callers that tell the user what went wrong.
#include "platform/runtime/file_fault.h"
#include "platform/runtime/text.h"

enum class UnzipCause {
  none,                // the unpack ended with 1
  no_archive,          // result -1: an empty destination or no file at the archive path
  unreadable_archive,  // the archive is there but cannot be opened for reading
  destination,         // the destination folder could not be created
  not_a_zip,           // no local header at the start, a central directory that cannot be read,
                       // or a first entry that fails before anything was written
  damaged_entry,       // an entry that does not inflate, fails its CRC or names a path outside
  cannot_make_folder,  // a folder inside the destination that cannot be created
  cannot_write,        // a target file that cannot be created or written
};

struct UnzipFailure {
  UnzipCause cause = UnzipCause::none;
  // For unreadable_archive, destination, cannot_make_folder and cannot_write: why the system
  // refused, and the archive, folder or file refused.
  FileFault fault = FileFault::none;
  Text path;
};
