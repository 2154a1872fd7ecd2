#pragma once
// What the user is told when an install fails: what went wrong, and the file or folder it
// concerns, from the reasons the file commands and the unpack give. No Windows here: the host
// tests build this too.
#include "platform/runtime/file_fault.h"
#include "platform/runtime/text.h"
#include "platform/zip/unzip_failure.h"

struct InstallFailure {
  enum class Kind {
    none,
    folder_not_writable,  // the folder cannot be created, or the archive not written into it
    folder_access_denied, // no right to create a folder there
    folder_name_unusable, // the folder text holds characters this system cannot keep in a path
    archive_damaged,      // the embedded archive does not unpack
    archive_in_use,       // another program holds the temporary archive (a second installer)
    archive_not_readable, // no right to read the temporary archive that was just written
    disk_full,
    path_too_long,
    file_in_use,          // another program holds an application file (Vantiro running)
    access_denied,        // a read-only file, or no right to write it
    file_not_writable,    // an application file cannot be written for another reason
  };
  Kind kind = Kind::none;
  Text path;  // the file or folder the box names; empty where it names none
};

// The archive could not be written to archive_path inside folder, for the reason given.
InstallFailure archive_write_failure(FileFault fault, const Text& archive_path, const Text& folder);
// The unpack into folder did not end with 1, for the reason given.
InstallFailure unpack_failure(const UnzipFailure& failure, const Text& folder);
// The text of the error box; "" for none.
Text install_failure_message(const InstallFailure& failure);
