// The installer's zip core on the host: unpack_archive over the POSIX file system and minizip's
// default file layer, the same code the installer runs over the Windows one.
// Usage: unpack_core <archive.zip> <dest-folder>; exit code 0 when the unpack gave 1.
#include <ioapi.h>

#include <cstdio>

#include "platform/zip/unpack_core.h"
#include "tests/host/posix_unpack_target.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: unpack_core <archive.zip> <dest-folder>\n");
    return 2;
  }
  zlib_filefunc64_def io;
  fill_fopen64_filefunc(&io);
  PosixUnpackTarget target;
  const int result = unpack_archive(argv[1], argv[2], target, io, [](int) { return std::optional<bool>(); });
  return result == 1 ? 0 : 1;
}
