/*
 * Encodes and decodes kit font assets and the face names inside them. A face is kept as code page
 * 936 text, or, for the reference face, as kUnicodeMark followed by one decimal reference per
 * UTF-16 unit. An asset is the asset magic, the font kind, the stored face, then a separator and a
 * little-endian 32-bit value for the size and for each further field. Decoding splits the face off
 * at the first separator that is a whole character.
 */
#include "font_asset.h"

#include "asset_head.h"
#include "face_codepage.h"
#include "format_texts.h"

namespace {

constexpr std::string_view kUnicodeMark = "&#UnicodeEX;";
constexpr char kFieldSeparator = '|';

// Place of the first field separator that is a character of its own, not the second byte of
// a double-byte character; npos when there is none.
std::size_t first_separator(std::string_view t) {
  // Steps by whole characters, so a separator byte that is the second half of a double-byte
  // character is not taken.
  for (std::size_t i = 0; i < t.size(); i += char_length_at(t, i))
    if (t[i] == kFieldSeparator) return i;
  return std::string_view::npos;
}

// Turns "&#65;&#66;" into the units 65 and 66. Every reference needs at least one digit and its
// closing ";". Values above 0xFFFF and any other text are refused.
bool parse_references(std::string_view refs, std::u16string& units) {
  while (!refs.empty()) {
    if (refs.size() < 4 || refs[0] != '&' || refs[1] != '#') return false;
    std::size_t i = 2;
    std::uint32_t code = 0;
    for (; i < refs.size() && refs[i] >= '0' && refs[i] <= '9'; ++i) {
      code = code * 10 + static_cast<std::uint32_t>(refs[i] - '0');
      if (code > 0xFFFF) return false;
    }
    if (i == 2 || i >= refs.size() || refs[i] != ';') return false;
    units.push_back(static_cast<char16_t>(code));
    refs.remove_prefix(i + 1);
  }
  return true;
}

}  // namespace

bool encode_font_face(const Text& face, Text& stored, std::string& error) {
  auto units = utf16_from_cp936(face);
  if (!units) {
    error = "font face is not a code page 936 text";
    return false;
  }
  // Only the reference face is written as references. Any other face is stored as it is, but it
  // must not hold a separator or begin with the mark, since either would mislead the decoder.
  if (face == reference_face()) {
    stored.assign(kUnicodeMark);
    for (char16_t u : *units) stored += "&#" + std::to_string(static_cast<unsigned>(u)) + ";";
    return true;
  }
  if (first_separator(face) != std::string_view::npos || face.compare(0, kUnicodeMark.size(), kUnicodeMark) == 0) {
    error = "font face holds a field separator or the reference mark";
    return false;
  }
  stored = face;
  return true;
}

bool decode_font_face(std::string_view stored, Text& face, std::string& error) {
  if (stored.substr(0, kUnicodeMark.size()) == kUnicodeMark) {
    std::u16string units;
    std::optional<Text> t;
    if (!parse_references(stored.substr(kUnicodeMark.size()), units) || !(t = cp936_from_utf16(units))) {
      error = "bad character references in a font face";
      return false;
    }
    face = *t;
    return true;
  }
  if (!utf16_from_cp936(stored)) {
    error = "font face is not a code page 936 text";
    return false;
  }
  face.assign(stored);
  return true;
}

bool encode_font_asset(const FontAsset& font, ByteWriter& out, std::string& error) {
  // An empty face writes nothing at all, not even the head.
  if (font.face.empty()) return true;
  Text stored;
  if (!encode_font_face(font.face, stored, error)) return false;
  out.raw(kAssetMagic);
  out.i32(kAssetFont);
  out.raw(stored);
  out.raw(std::string_view(&kFieldSeparator, 1));
  out.i32(font.size);
  for (std::int32_t field : font.more) {
    out.raw(std::string_view(&kFieldSeparator, 1));
    out.i32(field);
  }
  return true;
}

bool decode_font_asset(std::string_view body, FontAsset& font, std::string& error) {
  std::size_t sep = first_separator(body);
  // A separator at 0 means an empty face.
  if (sep == std::string_view::npos || sep == 0) {
    error = "font asset without a face or a size";
    return false;
  }
  if (!decode_font_face(body.substr(0, sep), font.face, error)) return false;
  std::string_view fields = body.substr(sep);
  constexpr std::size_t kField = 5;  // the separator and a 32-bit value
  // The fields start at the separator, so a whole number of 5-byte fields ensures at least the
  // size is there. For example, "|" followed by 4 bytes gives the size and nothing more.
  if (fields.size() % kField != 0) {
    error = "font asset fields are not whole";
    return false;
  }
  font.more.clear();
  for (std::size_t i = 0; i < fields.size(); i += kField) {
    if (fields[i] != kFieldSeparator) {
      error = "font asset field without its separator";
      return false;
    }
    auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(fields[i + k])); };
    auto v = static_cast<std::int32_t>(b(1) | b(2) << 8 | b(3) << 16 | b(4) << 24);
    if (i == 0)
      font.size = v;
    else
      font.more.push_back(v);
  }
  return true;
}
