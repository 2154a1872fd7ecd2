#pragma once
// minizip's Windows file functions for the archive, with its open noting why it failed: an
// archive that was just written can still be held by another program (a virus scanner reading
// it) or be closed to us, and that is no damaged archive.
#include <windows.h>
#include <unzip.h>

#include "platform/runtime/file_fault.h"

class NotingArchiveIo {
 public:
  NotingArchiveIo();
  NotingArchiveIo(const NotingArchiveIo&) = delete;
  NotingArchiveIo& operator=(const NotingArchiveIo&) = delete;

  // The functions to hand to the unpack; they refer to this object.
  const zlib_filefunc64_def& functions() const { return functions_; }
  // Why the first open that failed failed; none while every open succeeded.
  FileFault open_fault() const { return open_fault_; }

 private:
  static voidpf ZCALLBACK open(voidpf opaque, const void* filename, int mode);

  zlib_filefunc64_def win32_;
  zlib_filefunc64_def functions_;
  FileFault open_fault_ = FileFault::none;
};
