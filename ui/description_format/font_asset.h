#pragma once
// Kit font assets: the face, either in code page 936 or as "&#UnicodeEX;" and one decimal
// character reference per UTF-16 code unit, then "|"-separated 32-bit fields, size first.
#include <string>
#include <string_view>

#include "byte_writer.h"
#include "ui/window_description.h"

// The whole asset, head included; a font with an empty face is the kit's default and is
// stored as no bytes at all.
bool encode_font_asset(const FontAsset& font, ByteWriter& out, std::string& error);
// `body` is what follows the head and the kind.
bool decode_font_asset(std::string_view body, FontAsset& font, std::string& error);

// The face as stored: references for the kit's reference face, code page 936 otherwise.
bool encode_font_face(const Text& face, Text& stored, std::string& error);
bool decode_font_face(std::string_view stored, Text& face, std::string& error);
