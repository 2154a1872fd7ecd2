/*
 * Turns asset names into file bytes. The resolver refuses an empty name or one holding a slash or
 * backslash, then asks find_asset for a path and reads the whole file. Folders are searched in the
 * given order.
 */
#include "asset_folders.h"

#include <fstream>
#include <iterator>

namespace {

// Returns nothing when the file cannot be opened or a read sets badbit. An empty file gives a
// present, empty result.
std::optional<Bytes> read_whole(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return b;
}

// The first folder with a match wins, and an exact name beats a stem match there. Folder errors go
// into ec and just yield no match for that folder.
std::optional<std::filesystem::path> find_asset(const std::vector<std::filesystem::path>& folders,
                                                const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const fs::path& folder : folders) {
    fs::path exact = folder / name;
    if (fs::is_regular_file(exact, ec)) return exact;
    std::optional<fs::path> by_stem;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
      // For "logo", the file "logo.png" matches by stem, but "logo.big.png" has the stem
      // "logo.big" and does not.
      if (!e.is_regular_file(ec) || e.path().stem() != name) continue;
      // This ends the whole search, so later folders are not tried either.
      if (by_stem) return std::nullopt;  // two files of that name: which one is meant is unclear
      by_stem = e.path();
    }
    if (by_stem) return by_stem;
  }
  return std::nullopt;
}

}  // namespace

AssetResolver asset_folders_resolver(std::vector<std::filesystem::path> folders) {
  return [folders = std::move(folders)](const std::string& name) -> std::optional<Bytes> {
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
      return std::nullopt;
    auto path = find_asset(folders, name);
    if (!path) return std::nullopt;
    return read_whole(*path);
  };
}
