#pragma once
// Why the last unzip_archive call on the calling thread did not end with 1, so that the
// installer can tell the user what went wrong. Set by unzip_archive before it returns.
enum class UnzipFailure {
  none,           // the last call ended with 1, or no call has been made
  no_archive,     // result -1: an empty destination or no file at the archive path
  destination,    // the destination folder could not be created
  not_a_zip,      // no local header at the start, or a central directory that cannot be read
  damaged_entry,  // an entry that does not inflate, fails its CRC or names a path outside
  cannot_write,   // a target file that cannot be created or written (in use, read-only, disk full)
};

UnzipFailure last_unzip_failure();
