/* The plain way to unpack a zip: minizip's unzip, one entry after another, copied through a
 * 1 MiB buffer into files below the destination folder. A yardstick for the installer's unpack.
 * Usage: bare_unzip <archive.zip> <dest-folder>
 * Exit code 0 when every entry was written, 1 otherwise (with the reason on stderr). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <direct.h>
#define make_folder(path) _mkdir(path)
#else
#include <sys/stat.h>
#define make_folder(path) mkdir(path, 0777)
#endif

#include "unzip.h"

enum { copy_buffer_size = 1 << 20, max_path = 4096 };

/* A name that would leave the destination folder: absolute, or with a ".." part. */
static int leaves_folder(const char* name) {
  const char* part = name;
  if (name[0] == '/' || name[0] == '\\' || strchr(name, ':')) return 1;
  for (;;) {
    size_t n = strcspn(part, "/\\");
    if (n == 2 && part[0] == '.' && part[1] == '.') return 1;
    if (!part[n]) return 0;
    part += n + 1;
  }
}

/* Creates the folders that lead to path (the part after the destination folder's length). */
static void make_parents(char* path, size_t from) {
  for (size_t i = from; path[i]; ++i) {
    if (path[i] != '/' && path[i] != '\\') continue;
    char c = path[i];
    path[i] = '\0';
    make_folder(path);
    path[i] = c;
  }
}

static int unpack_current(unzFile zip, const char* dest, char* buffer) {
  char name[max_path];
  unz_file_info64 info;
  if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, NULL, 0, NULL, 0) != UNZ_OK) {
    fprintf(stderr, "bare_unzip: cannot read an entry's header\n");
    return 0;
  }
  if (leaves_folder(name)) {
    fprintf(stderr, "bare_unzip: entry name leaves the folder: %s\n", name);
    return 0;
  }
  char path[max_path];
  size_t dest_length = strlen(dest);
  if ((size_t)snprintf(path, sizeof path, "%s/%s", dest, name) >= sizeof path) {
    fprintf(stderr, "bare_unzip: path too long: %s\n", name);
    return 0;
  }
  make_parents(path, dest_length + 1);
  size_t length = strlen(name);
  if (length && (name[length - 1] == '/' || name[length - 1] == '\\')) return 1; /* a folder entry */

  if (unzOpenCurrentFile(zip) != UNZ_OK) {
    fprintf(stderr, "bare_unzip: cannot open entry %s\n", name);
    return 0;
  }
  FILE* out = fopen(path, "wb");
  int ok = out != NULL;
  if (!ok) fprintf(stderr, "bare_unzip: cannot create %s\n", path);
  while (ok) {
    int n = unzReadCurrentFile(zip, buffer, copy_buffer_size);
    if (n < 0) {
      fprintf(stderr, "bare_unzip: damaged data in entry %s\n", name);
      ok = 0;
    } else if (n == 0) {
      break;
    } else if (fwrite(buffer, 1, (size_t)n, out) != (size_t)n) {
      fprintf(stderr, "bare_unzip: cannot write %s\n", path);
      ok = 0;
    }
  }
  if (out && fclose(out) != 0 && ok) {
    fprintf(stderr, "bare_unzip: cannot write %s\n", path);
    ok = 0;
  }
  if (unzCloseCurrentFile(zip) != UNZ_OK && ok) {
    fprintf(stderr, "bare_unzip: entry %s fails its check\n", name);
    ok = 0;
  }
  return ok;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: bare_unzip <archive.zip> <dest-folder>\n");
    return 1;
  }
  unzFile zip = unzOpen64(argv[1]);
  if (!zip) {
    fprintf(stderr, "bare_unzip: cannot open %s as a zip archive\n", argv[1]);
    return 1;
  }
  char* buffer = malloc(copy_buffer_size);
  int ok = buffer != NULL;
  if (!ok) fprintf(stderr, "bare_unzip: out of memory\n");
  make_folder(argv[2]);
  int step = ok ? unzGoToFirstFile(zip) : UNZ_OK;
  while (ok && step == UNZ_OK) {
    ok = unpack_current(zip, argv[2], buffer);
    if (ok) step = unzGoToNextFile(zip);
  }
  if (ok && step != UNZ_END_OF_LIST_OF_FILE) {
    fprintf(stderr, "bare_unzip: cannot read the archive's directory\n");
    ok = 0;
  }
  free(buffer);
  unzClose(zip);
  return ok ? 0 : 1;
}
