#pragma once
// Kit image sets: the set's size words, one record per PNG image, the images, the skin's label,
// the sub-sets and the set's identifier (see docs/window-description-format.md).
#include <string>
#include <string_view>

#include "byte_writer.h"
#include "description_format.h"

// The whole asset, head included.
bool encode_image_set(const ImageSet& set, const AssetResolver& assets, ByteWriter& out, std::string& error);
// `body` is what follows the head and the kind. Images go into `store` by name; the same name
// twice must carry the same bytes.
bool decode_image_set(std::string_view body, ImageSet& set, AssetStore& store, std::string& error);
