#pragma once
// Texts of the run time: byte strings in code page 936 (GBK). A byte from 0x81 to 0xFE starts
// a two-byte character whose second byte is never matched, split at or changed by the
// double-byte aware operations; every other byte, 0x80 (the euro sign) and 0xFF among them, is
// a character of its own. Positions are 1-based byte positions.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

using Text = std::string;
using Bytes = std::vector<std::uint8_t>;

// Whether c starts a two-byte character (0x81 to 0xFE).
bool is_lead_byte(char c);
// Whether c may stand second in a two-byte character (0x40 to 0xFE, but not 0x7F).
bool is_trail_byte(char c);
// The length of the character that starts at byte i of t: 2 for a lead byte with a byte after it.
std::size_t char_length_at(std::string_view t, std::size_t i);
// The byte position of the last "\" that is a character of its own (a 0x5C that ends a
// double-byte character is none); npos when there is none.
std::size_t last_backslash(std::string_view t);
// Whether t ends with such a "\".
bool ends_with_backslash(std::string_view t);
// Whether t is a drive letter and a colon alone ("D:"): a folder that names the drive's root
// once "\" and a name follow, but the drive's current folder on its own.
bool is_bare_drive(std::string_view t);

Text join_texts(std::string_view a, std::string_view b);
Text join_texts(std::initializer_list<std::string_view> parts);
// 0 when equal, otherwise negative or positive as the first differing byte (unsigned) decides.
int same_text(std::string_view a, std::string_view b);
std::int32_t byte_length(std::string_view t);

Text left_bytes(std::string_view t, std::int32_t n);
Text right_bytes(std::string_view t, std::int32_t n);
// The byte at 1-based pos as a signed byte; 0 beyond either end.
int byte_code_at(std::string_view t, std::int32_t pos);

// First position of sought at or after start, stepping over double-byte characters whole;
// -1 when there is none (and for an empty sought text).
std::int32_t find_in_text(std::string_view t, std::string_view sought, std::int32_t start = 1,
                          bool ignore_case = false);
// Every occurrence (or the first count ones) from start on replaced, one pass from the left,
// no overlap, double-byte aware. count < 0 means all.
Text replace_in_text(std::string_view t, std::string_view old_text, std::string_view new_text,
                     std::int32_t start = 1, std::int32_t count = -1, bool case_sensitive = true);
// The pieces between separators, empty ones kept, none after a final separator; "" gives none.
std::vector<Text> split_by(std::string_view t, std::string_view separator);
// a to z only; double-byte characters stay whole.
Text upper_ascii(std::string_view t);
// Upper-case hexadecimal digits of the 32 bits, no leading zeros (-1 gives FFFFFFFF).
Text hex_digits(std::int32_t i);

// n spaces / n zero bytes; empty below 1.
Text space_text(std::int32_t n);
Bytes zero_bytes(std::int32_t n);

// Halves away from zero at `places` decimals: the magnitude, scaled, plus 1e-12, rounded half
// up, scaled back, sign kept; 0 stays 0.
double round_half_away(double x, int places = 0);
