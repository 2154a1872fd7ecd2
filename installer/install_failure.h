#pragma once
// What the user is told when an install fails: what went wrong, and the file or folder it
// concerns.
#include "platform/runtime/file_fault.h"
#include "platform/runtime/text.h"
#include "platform/zip/unzip_failure.h"

struct InstallFailure {
  enum class Kind {
    none,
    folder_not_writable,  // the folder cannot be created, or the archive not written into it
    archive_damaged,      // the embedded archive does not unpack
    disk_full,
    path_too_long,
    archive_in_use,       // another program holds the temporary archive (a second installer)
    file_in_use,          // another program holds an application file (Vantiro running)
    access_denied,        // a read-only file, or no right to write it
    file_not_writable,    // an application file cannot be written for another reason
  };
  Kind kind = Kind::none;
  Text path;  // the file or folder the box names; empty where it names none
};

// The archive could not be written to the temporary archive path, for the reason given.
InstallFailure archive_write_failure(FileFault fault);
// The unpack did not end with 1.
InstallFailure unpack_failure(const UnzipFailure& failure);

// The text of the error box.
Text install_failure_message(const InstallFailure& failure);
