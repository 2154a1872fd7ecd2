#pragma once
// The unpack itself, free of Windows: the steps, the entry loop and the progress values of the
// ZIP压缩 control. The caller gives the file system, minizip's file layer for the archive and
// the progress event.
#include <functional>
#include <optional>

#include "platform/runtime/text.h"
#include "unpack_target.h"

struct zlib_filefunc64_def_s;

// Raised with each progress value; a result of false stops the unpack.
using UnpackProgress = std::function<std::optional<bool>(int percent)>;

// -1: empty destination or no archive file; 0: the unpack could not start, or an entry failed
// (refused name, unsupported or encrypted entry, file not created or written, data that does
// not inflate to its stored size and checksum; a partly written file is removed); 1: every
// entry unpacked, or progress returned false. Progress gets one 0 when the unpack cannot
// start or the archive has no entries; otherwise i * 100 / n after entry i and 100 after the
// last, and nothing more once an entry fails. The archive stays open until progress returns
// for the last time.
int unpack_archive(const Text& archive_path, const Text& destination, UnpackTarget& target,
                   const zlib_filefunc64_def_s& archive_io, const UnpackProgress& progress);
