// app_filler FILE SIZE SEED [--append]
// Writes FILE with SIZE bytes of deterministic filler, or with --append brings an existing file
// (a linked program) up to exactly SIZE bytes by appending filler after its end.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "filler_content.h"

int main(int argc, char** argv) {
  if (argc < 4 || (argc == 5 && std::strcmp(argv[4], "--append") != 0) || argc > 5) {
    std::fprintf(stderr, "usage: app_filler FILE SIZE SEED [--append]\n");
    return 2;
  }
  const char* path = argv[1];
  unsigned long long size = std::strtoull(argv[2], nullptr, 10);
  unsigned long long seed = std::strtoull(argv[3], nullptr, 10);
  bool append = argc == 5;

  unsigned long long have = 0;
  if (append) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) { std::fprintf(stderr, "app_filler: cannot read %s\n", path); return 1; }
    have = static_cast<unsigned long long>(in.tellg());
    if (have > size) {
      std::fprintf(stderr, "app_filler: %s is %llu bytes, more than %llu\n", path, have, size);
      return 1;
    }
  }
  std::ofstream out(path, append ? std::ios::binary | std::ios::app : std::ios::binary | std::ios::trunc);
  if (!out) { std::fprintf(stderr, "app_filler: cannot write %s\n", path); return 1; }
  FillerContent filler(seed);
  for (unsigned long long left = size - have; left > 0;) {
    std::size_t chunk = left < (1u << 20) ? static_cast<std::size_t>(left) : (1u << 20);
    std::string bytes = filler.next(chunk);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    left -= chunk;
  }
  out.close();
  if (!out) { std::fprintf(stderr, "app_filler: writing %s failed\n", path); return 1; }
  return 0;
}
