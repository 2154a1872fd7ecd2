/*
 * Byte-string operations for code page 936 text. Every scan walks forward one character at a time
 * with char_length_at, so a 0x5C or a letter that is the second byte of a double-byte character is
 * never taken for a backslash, a match or a letter to fold. matches_at compares the same way and
 * serves find, replace and split. Positions handed in and out are 1-based, so loop index i stands
 * for position i + 1.
 */
#include "text.h"

#include <cmath>

namespace {

constexpr unsigned char kFirstLeadByte = 0x81;
constexpr unsigned char kLastLeadByte = 0xFE;
constexpr unsigned char kFirstTrailByte = 0x40;
constexpr unsigned char kLastTrailByte = 0xFE;
constexpr unsigned char kDelete = 0x7F;  // inside the trail range, yet never a trail byte

char fold_ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether sought stands at byte i of t, comparing character by character so that the second
// byte of a double-byte character is never folded.
bool matches_at(std::string_view t, std::size_t i, std::string_view sought, bool ignore_case) {
  // Every caller keeps i below t.size(), so the subtraction cannot wrap; a sought text longer than
  // what is left fails here before any byte is read.
  if (t.size() - i < sought.size()) return false;
  for (std::size_t k = 0; k < sought.size();) {
    std::size_t len = char_length_at(sought, k);
    for (std::size_t b = 0; b < len; ++b) {
      char x = t[i + k + b], y = sought[k + b];
      // Only single-byte characters of sought are folded, together with the bytes of t opposite
      // them; a double-byte character must match exactly.
      if (ignore_case && len == 1) { x = fold_ascii(x); y = fold_ascii(y); }
      if (x != y) return false;
    }
    k += len;
  }
  return true;
}

}  // namespace

bool is_lead_byte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= kFirstLeadByte && b <= kLastLeadByte;
}

bool is_trail_byte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= kFirstTrailByte && b <= kLastTrailByte && b != kDelete;
}

std::size_t char_length_at(std::string_view t, std::size_t i) {
  // A lead byte that is the last byte has no partner and counts as one byte, so a walk never steps
  // past the end.
  return (is_lead_byte(t[i]) && i + 1 < t.size()) ? 2 : 1;
}

std::size_t last_backslash(std::string_view t) {
  std::size_t last = std::string_view::npos;
  // For 0x81 0x5C the walk steps over both bytes, so that 0x5C is never recorded.
  for (std::size_t i = 0; i < t.size(); i += char_length_at(t, i))
    if (t[i] == '\\') last = i;
  return last;
}

bool ends_with_backslash(std::string_view t) {
  return !t.empty() && last_backslash(t) == t.size() - 1;
}

bool is_bare_drive(std::string_view t) {
  constexpr std::size_t kBareDriveBytes = 2;
  return t.size() == kBareDriveBytes && t[1] == ':' && fold_ascii(t[0]) >= 'A' && fold_ascii(t[0]) <= 'Z';
}

Text join_texts(std::string_view a, std::string_view b) {
  Text r;
  r.reserve(a.size() + b.size());
  r.append(a);
  r.append(b);
  return r;
}

Text join_texts(std::initializer_list<std::string_view> parts) {
  Text r;
  for (auto p : parts) r.append(p);
  return r;
}

int same_text(std::string_view a, std::string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    int x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x - y;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::int32_t byte_length(std::string_view t) { return static_cast<std::int32_t>(t.size()); }

Text left_bytes(std::string_view t, std::int32_t n) {
  if (n <= 0) return {};
  return Text(t.substr(0, static_cast<std::size_t>(n)));
}

Text right_bytes(std::string_view t, std::int32_t n) {
  if (n <= 0) return {};
  std::size_t k = static_cast<std::size_t>(n) < t.size() ? static_cast<std::size_t>(n) : t.size();
  return Text(t.substr(t.size() - k));
}

int byte_code_at(std::string_view t, std::int32_t pos) {
  if (pos < 1 || static_cast<std::size_t>(pos) > t.size()) return 0;
  // Position 1 is byte 0. Bytes from 0x80 up come back negative, so 0x81 gives -127.
  return static_cast<signed char>(t[static_cast<std::size_t>(pos) - 1]);
}

std::int32_t find_in_text(std::string_view t, std::string_view sought, std::int32_t start,
                          bool ignore_case) {
  if (sought.empty()) return -1;
  if (start < 1) start = 1;
  for (std::size_t i = 0; i < t.size(); i += char_length_at(t, i)) {
    // Bytes before start are still walked by whole characters, so a start on the second byte of a
    // double-byte character begins at the next character.
    if (i + 1 < static_cast<std::size_t>(start)) continue;
    if (matches_at(t, i, sought, ignore_case)) return static_cast<std::int32_t>(i + 1);
  }
  return -1;
}

Text replace_in_text(std::string_view t, std::string_view old_text, std::string_view new_text,
                     std::int32_t start, std::int32_t count, bool case_sensitive) {
  if (old_text.empty()) return Text(t);
  Text r;
  r.reserve(t.size());
  std::int32_t done = 0;
  for (std::size_t i = 0; i < t.size();) {
    // A start below 1 counts as 1; once count replacements are done, the rest is copied unchanged.
    bool active = i + 1 >= static_cast<std::size_t>(start < 1 ? 1 : start) && (count < 0 || done < count);
    if (active && matches_at(t, i, old_text, !case_sensitive)) {
      r.append(new_text);
      // After a match the scan resumes past it, so replacing "aa" in "aaa" makes one replacement
      // and keeps the trailing "a".
      i += old_text.size();
      ++done;
      continue;
    }
    std::size_t len = char_length_at(t, i);
    r.append(t.substr(i, len));
    i += len;
  }
  return r;
}

std::vector<Text> split_by(std::string_view t, std::string_view separator) {
  std::vector<Text> parts;
  if (t.empty()) return parts;
  if (separator.empty()) {
    parts.emplace_back(t);
    return parts;
  }
  std::size_t piece = 0;
  for (std::size_t i = 0; i < t.size();) {
    if (matches_at(t, i, separator, false)) {
      // Adjacent separators give an empty piece: "a,,b" split by "," gives "a", "", "b".
      parts.emplace_back(t.substr(piece, i - piece));
      i += separator.size();
      piece = i;
    } else {
      i += char_length_at(t, i);
    }
  }
  // A final separator leaves piece at the end, so there is no empty last piece: "a," gives only
  // "a".
  if (piece < t.size()) parts.emplace_back(t.substr(piece));
  return parts;
}

Text upper_ascii(std::string_view t) {
  Text r(t);
  for (std::size_t i = 0; i < r.size();) {
    std::size_t len = char_length_at(r, i);
    if (len == 1) r[i] = fold_ascii(r[i]);
    i += len;
  }
  return r;
}

Text hex_digits(std::int32_t i) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::uint32_t n = static_cast<std::uint32_t>(i);
  Text digits;
  do {
    // A do-while, so that 0 still gives one digit, "0"; the unsigned copy turns -1 into FFFFFFFF.
    digits.insert(digits.begin(), kDigits[n % 16]);
    n /= 16;
  } while (n);
  return digits;
}

Text space_text(std::int32_t n) { return n < 1 ? Text() : Text(static_cast<std::size_t>(n), ' '); }

Bytes zero_bytes(std::int32_t n) { return n < 1 ? Bytes() : Bytes(static_cast<std::size_t>(n), 0); }

double round_half_away(double x, int places) {
  if (x == 0) return x;
  double scale = std::pow(10.0, places);
  // The 1e-12 lifts values that scaling leaves just under a half: 2.675 at 2 places scales to
  // 267.49999… and would round down without it.
  double m = std::fabs(x) * scale + 1e-12;
  double whole = std::floor(m);
  if (m - whole >= 0.5) whole += 1;
  // copysign restores the sign, so -2.5 at 0 places gives -3.
  return std::copysign(whole / scale, x);
}
