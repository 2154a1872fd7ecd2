#pragma once
// Finds the built asset files by name in a list of folders: a file named exactly so, or else
// the one file whose name without its extension is the asset's name.
#include <filesystem>
#include <vector>

#include "ui/description_format/description_format.h"

AssetResolver asset_folders_resolver(std::vector<std::filesystem::path> folders);
