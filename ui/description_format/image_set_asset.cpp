/*
 * Encodes an ImageSet into the kit's binary asset and decodes it back. Writing fetches each named
 * PNG through an AssetResolver; reading files each decoded PNG into an AssetStore by name. Both
 * directions recurse into sub-sets with a depth counter that starts at 0, and each sub-set body is
 * preceded by its byte length so the decoder can bound it. Image sizes are taken from the PNG
 * header itself, and the decoder checks them against the stored records.
 */
#include "image_set_asset.h"

#include "asset_head.h"
#include "byte_reader.h"

namespace {

// Sub-sets nest no deeper than this (the title-bar buttons use one level).
constexpr int kMaxDepth = 4;
constexpr std::string_view kPngSignature("\x89PNG\r\n\x1A\n", 8);
constexpr std::size_t kPngHeadSize = 24;  // signature, IHDR length and name, width, height

// Reads the four bytes at i as one unsigned word, most significant byte first, as PNG stores it;
// the bytes 00 00 01 2C give 300. The caller must keep i + 3 inside b.
std::uint32_t big_endian_at(std::string_view b, std::size_t i) {
  auto at = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + k])); };
  return at(0) << 24 | at(1) << 16 | at(2) << 8 | at(3);
}

// Width and height from a PNG file's header; false when it is not one.
bool png_size(std::string_view png, std::uint32_t& width, std::uint32_t& height) {
  // The 24-byte minimum covers the width and height words at 16 and 20, so the reads below stay in
  // bounds.
  if (png.size() < kPngHeadSize || png.substr(0, 8) != kPngSignature || png.substr(12, 4) != "IHDR") return false;
  width = big_endian_at(png, 16);
  height = big_endian_at(png, 20);
  return true;
}

// Writes the image count, the sub-set count, and per image its width, height, offset and length
// within the data block and its sized name. Then come the sized data block, the sized label, each
// sub-set as a length word and its body, and the identifier. Depths 0 to kMaxDepth are accepted;
// on failure out keeps whatever was written so far.
bool encode_body(const ImageSet& set, const AssetResolver& assets, ByteWriter& out, std::string& error,
                 int depth) {
  if (depth > kMaxDepth) {
    error = "image sets nested too deep";
    return false;
  }
  out.u32(static_cast<std::uint32_t>(set.images.size()));
  out.u32(static_cast<std::uint32_t>(set.subsets.size()));
  Bytes data;
  for (const std::string& name : set.images) {
    // An empty resolver counts as a missing asset.
    std::optional<Bytes> png = assets ? assets(name) : std::nullopt;
    std::uint32_t width = 0, height = 0;
    if (!png) {
      error = "no asset file for image " + name;
      return false;
    }
    if (!png_size(as_view(*png), width, height)) {
      error = "image " + name + " is not a PNG file";
      return false;
    }
    out.u32(width);
    out.u32(height);
    // Offsets follow the order of the images: PNGs of 100 and 50 bytes get offsets 0 and 100.
    out.u32(static_cast<std::uint32_t>(data.size()));
    out.u32(static_cast<std::uint32_t>(png->size()));
    out.sized(name);
    data.insert(data.end(), png->begin(), png->end());
  }
  out.sized(data);
  out.sized(set.label);
  for (const ImageSet& sub : set.subsets) {
    std::size_t at = out.size();
    // A placeholder length, patched below to the size of the body, which is everything written
    // after this word.
    out.u32(0);
    if (!encode_body(sub, assets, out, error, depth + 1)) return false;
    out.patch_u32(at, static_cast<std::uint32_t>(out.size() - at - 4));
  }
  out.i32(set.identifier);
  return true;
}

bool decode_body(std::string_view body, ImageSet& set, AssetStore& store, std::string& error, int depth) {
  auto fail = [&](const char* what) {
    error = what;
    return false;
  };
  if (depth > kMaxDepth) return fail("image sets nested too deep");
  ByteReader in(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
  std::uint32_t image_count = 0, subset_count = 0;
  if (!in.u32(image_count) || !in.u32(subset_count)) return fail("image set cut short in its size words");
  constexpr std::size_t kSmallestImageRecord = 20;  // four words and an empty name
  constexpr std::size_t kSmallestSubset = 4 + 20;     // its length and an empty set
  // Each count is bounded only by the bytes remaining, so a corrupt count cannot make the vector
  // below huge; with 100 bytes left, at most five image records pass.
  if (image_count > in.remaining() / kSmallestImageRecord || subset_count > in.remaining() / kSmallestSubset)
    return fail("image set counts larger than the set");

  struct ImageRecord {
    std::uint32_t width, height, offset, length;
    std::string_view name;
  };
  std::vector<ImageRecord> records(image_count);
  for (ImageRecord& r : records)
    if (!in.u32(r.width) || !in.u32(r.height) || !in.u32(r.offset) || !in.u32(r.length) || !in.sized(r.name))
      return fail("image record cut short");
  std::string_view data, label;
  if (!in.sized(data)) return fail("image data cut short");
  if (!in.sized(label)) return fail("image set label cut short");

  set.images.clear();
  for (const ImageRecord& r : records) {
    // Written as a subtraction so that offset plus length cannot overflow.
    if (r.offset > data.size() || r.length > data.size() - r.offset) return fail("image outside the image data");
    std::string_view png = data.substr(r.offset, r.length);
    std::uint32_t width = 0, height = 0;
    if (!png_size(png, width, height) || width != r.width || height != r.height)
      return fail("image is not the PNG file its record describes");
    std::string name(r.name);
    Bytes bytes(png.begin(), png.end());
    // A name seen before is accepted only with identical bytes. On any later failure the store
    // keeps the images already added, and set stays partly filled.
    auto [it, fresh] = store.emplace(name, bytes);
    if (!fresh && it->second != bytes) return fail("two different images under one name");
    set.images.push_back(std::move(name));
  }
  set.label.assign(label);
  set.subsets.assign(subset_count, ImageSet{});
  for (ImageSet& sub : set.subsets) {
    std::string_view sub_body;
    // The sub-set's body is bounded by its length word, and the recursive call's end check
    // requires that body to be used exactly.
    if (!in.sized(sub_body)) return fail("image sub-set cut short");
    if (!decode_body(sub_body, sub, store, error, depth + 1)) return false;
  }
  if (!in.i32(set.identifier)) return fail("image set identifier missing");
  if (!in.at_end()) return fail("bytes after the image set identifier");
  return true;
}

}  // namespace

bool encode_image_set(const ImageSet& set, const AssetResolver& assets, ByteWriter& out, std::string& error) {
  out.raw(kAssetMagic);
  out.i32(kAssetImageSet);
  return encode_body(set, assets, out, error, 0);
}

// Unlike encode_image_set, this expects the caller to have already consumed the head and the kind.
bool decode_image_set(std::string_view body, ImageSet& set, AssetStore& store, std::string& error) {
  return decode_body(body, set, store, error, 0);
}
