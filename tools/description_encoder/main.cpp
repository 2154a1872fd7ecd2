// vantiro_description_encoder --out FILE --assets FOLDER [--assets FOLDER...]
// Writes the stored form of the installer window, taking images and the icon from the folders.
#include <cstdio>
#include <cstring>

#include "asset_folders.h"
#include "write_block.h"

int main(int argc, char** argv) {
  std::filesystem::path out;
  std::vector<std::filesystem::path> folders;
  bool usable = true;
  for (int i = 1; i < argc && usable; i += 2) {
    usable = i + 1 < argc;
    if (usable && std::strcmp(argv[i], "--out") == 0)
      out = argv[i + 1];
    else if (usable && std::strcmp(argv[i], "--assets") == 0)
      folders.emplace_back(argv[i + 1]);
    else
      usable = false;
  }
  if (!usable || out.empty()) {
    std::fprintf(stderr, "usage: %s --out FILE --assets FOLDER [--assets FOLDER...]\n", argv[0]);
    return 2;
  }
  std::string error = write_description_block(installer_window_description(), asset_folders_resolver(folders), out);
  if (!error.empty()) {
    std::fprintf(stderr, "description encoder: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
