// Writes the encoded test description into a file: the fuzz run's starting input.
#include <cstdio>

#include "description_format_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  TestAssets assets = test_assets();
  EncodeResult e = encode_description(test_window(), assets.resolver());
  if (!e.ok()) return 1;
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f) return 1;
  bool written = std::fwrite(e.block.data(), 1, e.block.size(), f) == e.block.size();
  return std::fclose(f) == 0 && written ? 0 : 1;
}
