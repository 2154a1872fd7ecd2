/*
 * Runs one unpack with the Windows file target and an archive reader that notes open faults, and
 * forwards each progress percent as event 1 of the control. When a failure slot is given, it turns
 * the outcome into an UnzipFailure.
 */
#include "zip_control.h"

#include "failure_noting_target.h"
#include "noting_archive_io.h"
#include "platform/runtime/window_registry.h"
#include "unpack_core.h"
#include "win_unpack_target.h"

namespace {
constexpr int kProgressEvent = 1;
}

int unzip_archive(std::uint32_t window, std::uint32_t control, const Text& archive_path,
                  const Text& destination, UnzipFailure* failure) {
  NotingArchiveIo io;
  WinUnpackTarget files;
  FailureNotingTarget target(files, destination);
  int result = unpack_archive(archive_path, destination, target, io.functions(), [&](int percent) {
    return raise_event(window, control, kProgressEvent, {percent});
  });
  if (!failure) return result;
  // A fault on opening the archive outranks whatever the target noted, because nothing could be
  // read from it.
  if (result != 1 && io.open_fault() != FileFault::none)
    *failure = {UnzipCause::unreadable_archive, io.open_fault(), archive_path};
  else
    *failure = target.failure_for(result);
  return result;
}
