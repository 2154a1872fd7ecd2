#pragma once
// The compression library's ZIP压缩 control: unpacks an archive into a folder and raises the
// control's progress event (event 1, one integer 0..100) from inside the call, through
// raise_event(window, control, 1, {percent}).
#include <cstdint>
#include "platform/runtime/text.h"
#include "unzip_failure.h"

// -1: empty destination or no archive file; 0: the unpack could not start or an entry failed;
// 1: every entry unpacked (or a handler stopped it by returning false). When failure is given
// it receives why the result is not 1 (UnzipCause::none for 1).
int unzip_archive(std::uint32_t window, std::uint32_t control, const Text& archive_path,
                  const Text& destination, UnzipFailure* failure = nullptr);
