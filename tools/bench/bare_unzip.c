/* The plain way to unpack a zip with minizip: every entry in turn, copied through a 1 MiB buffer
 * into files below the destination folder, with nothing else around it. A yardstick for the
 * installer's unpack. Builds natively and with mingw.
 * Usage: bare_unzip <archive.zip> <dest-folder>
 * Exit code 0 when every entry was written, 1 otherwise (the reason on stderr). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <direct.h>
#define make_one_folder(path) _mkdir(path)
#else
#include <sys/stat.h>
#define make_one_folder(path) mkdir(path, 0777)
#endif

#include "unzip.h"

enum { kCopyBufferBytes = 1 << 20, kPathBytes = 4096 };

/* Makes every folder on the way to the last separator of path, from position `from` on. */
static void make_parents(char* path, size_t from) {
  for (size_t i = from; path[i]; ++i) {
    if (path[i] != '/' && path[i] != '\\') continue;
    char separator = path[i];
    path[i] = '\0';
    make_one_folder(path);
    path[i] = separator;
  }
}

static int fail(const char* what, const char* name) {
  fprintf(stderr, "bare_unzip: %s%s%s\n", what, name ? ": " : "", name ? name : "");
  return 1;
}

static int unpack_entry(unzFile zip, const char* dest, unsigned char* buffer) {
  char name[kPathBytes], path[2 * kPathBytes + 2];
  unz_file_info64 info;
  if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, NULL, 0, NULL, 0) != UNZ_OK)
    return fail("cannot read an entry header", NULL);
  if (strstr(name, "..")) return fail("entry name leaves the folder", name);
  snprintf(path, sizeof path, "%s/%s", dest, name);
  size_t length = strlen(path);
  make_parents(path, strlen(dest) + 1);
  if (length && (path[length - 1] == '/' || path[length - 1] == '\\')) return 0;

  if (unzOpenCurrentFile(zip) != UNZ_OK) return fail("cannot open entry", name);
  FILE* out = fopen(path, "wb");
  if (!out) {
    unzCloseCurrentFile(zip);
    return fail("cannot create", path);
  }
  int got;
  while ((got = unzReadCurrentFile(zip, buffer, kCopyBufferBytes)) > 0)
    if (fwrite(buffer, 1, (size_t)got, out) != (size_t)got) got = -1;
  int closed = fclose(out);
  if (unzCloseCurrentFile(zip) != UNZ_OK || got < 0 || closed != 0) return fail("cannot unpack", name);
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: bare_unzip <archive.zip> <dest-folder>", NULL);
  unzFile zip = unzOpen64(argv[1]);
  if (!zip) return fail("cannot open", argv[1]);
  unsigned char* buffer = malloc(kCopyBufferBytes);
  if (!buffer) return fail("out of memory", NULL);
  make_one_folder(argv[2]);
  int result = 0;
  for (int step = unzGoToFirstFile(zip); step == UNZ_OK && result == 0; step = unzGoToNextFile(zip))
    result = unpack_entry(zip, argv[2], buffer);
  free(buffer);
  unzClose(zip);
  return result;
}
