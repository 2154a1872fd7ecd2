#include "noting_archive_io.h"

// iowin32 opens the archive with CreateFileA, GENERIC_READ and FILE_SHARE_READ only, so
// nobody can delete or change it while the unpack (and its last progress event) runs.
#include <iowin32.h>

NotingArchiveIo::NotingArchiveIo() {
  fill_win32_filefunc64A(&win32_);
  functions_ = win32_;
  functions_.zopen64_file = &NotingArchiveIo::open;
  // Every function is given this opaque pointer; iowin32's own ones never read it.
  functions_.opaque = this;
}

voidpf ZCALLBACK NotingArchiveIo::open(voidpf opaque, const void* filename, int mode) {
  auto& io = *static_cast<NotingArchiveIo*>(opaque);
  voidpf stream = io.win32_.zopen64_file(io.win32_.opaque, filename, mode);
  // iowin32 gives null straight after the failed CreateFileA, its error still in place.
  if (!stream && io.open_fault_ == FileFault::none) io.open_fault_ = file_fault_of(GetLastError());
  return stream;
}
