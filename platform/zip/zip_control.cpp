#include "zip_control.h"

// iowin32 opens the archive with CreateFileA, GENERIC_READ and FILE_SHARE_READ only, so
// nobody can delete or change it while the unpack (and its last progress event) runs.
#include <windows.h>
#include <unzip.h>
#include <iowin32.h>

#include "failure_noting_target.h"
#include "platform/runtime/window_registry.h"
#include "unpack_core.h"
#include "win_unpack_target.h"

namespace {
constexpr int kProgressEvent = 1;
}

int unzip_archive(std::uint32_t window, std::uint32_t control, const Text& archive_path,
                  const Text& destination, UnzipFailure* failure) {
  zlib_filefunc64_def io;
  fill_win32_filefunc64A(&io);
  WinUnpackTarget files;
  FailureNotingTarget target(files, destination);
  int result = unpack_archive(archive_path, destination, target, io, [&](int percent) {
    return raise_event(window, control, kProgressEvent, {percent});
  });
  if (failure) *failure = target.failure_for(result);
  return result;
}
