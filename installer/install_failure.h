#pragma once
// What the user is told when an install fails.
#include "platform/runtime/text.h"
#include "platform/zip/unzip_failure.h"

enum class InstallFailure {
  none,
  folder_not_writable,  // the folder cannot be created, or the archive not written into it
  archive_damaged,      // the embedded archive does not unpack
  file_in_use,          // an application file cannot be replaced (running, read-only, disk full)
};

InstallFailure install_failure_of(UnzipFailure unzip_failure);

// The text of the error box, naming the install folder where that helps.
Text install_failure_message(InstallFailure failure);
