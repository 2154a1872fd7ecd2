/*
 * Converts text between code page 936 and UTF-16, with the branch chosen at compile time: the
 * Windows conversion calls on Windows, iconv elsewhere. Both branches return nullopt, not a best
 * guess, for any text that does not convert exactly.
 */
#include "face_codepage.h"

#ifdef _WIN32
#include <windows.h>

namespace {
constexpr UINT kCodePage936 = 936;
}

std::optional<std::u16string> utf16_from_cp936(std::string_view text) {
  // Empty input gives empty output here, because the sizing call below reports 0 for no input and
  // that would count as a failure.
  if (text.empty()) return std::u16string();
  // The first call with no output buffer only measures; the second fills a buffer of exactly that
  // size.
  int n = MultiByteToWideChar(kCodePage936, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                              nullptr, 0);
  if (n <= 0) return std::nullopt;
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(kCodePage936, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), w.data(), n);
  // Copied element by element from wchar_t, which is 16 bits on Windows.
  return std::u16string(w.begin(), w.end());
}

std::optional<Text> cp936_from_utf16(std::u16string_view text) {
  if (text.empty()) return Text();
  std::wstring w(text.begin(), text.end());
  // `lossy` is set when a character had to be replaced with the default character, and that result
  // is refused.
  BOOL lossy = FALSE;
  int n = WideCharToMultiByte(kCodePage936, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, &lossy);
  if (n <= 0 || lossy) return std::nullopt;
  Text t(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(kCodePage936, 0, w.data(), static_cast<int>(w.size()), t.data(), n, nullptr, &lossy);
  if (lossy) return std::nullopt;
  return t;
}

#else
#include <iconv.h>

namespace {

// One whole conversion through iconv; nullopt on any invalid or unconvertible sequence.
std::optional<std::string> convert(const char* to, const char* from, const char* in, std::size_t in_size) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // The buffer is sized once and never grown. Output that does not fit makes iconv fail, and the
  // result is nullopt.
  std::string out(in_size * 2 + 8, '\0');
  char* src = const_cast<char*>(in);
  std::size_t src_left = in_size;
  char* dst = out.data();
  std::size_t dst_left = out.size();
  std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
  // The call with null input flushes any pending shift state into the output.
  if (r != static_cast<std::size_t>(-1)) r = iconv(cd, nullptr, nullptr, &dst, &dst_left);
  iconv_close(cd);
  // Any irreversible conversion (r > 0) means a character had no exact counterpart.
  if (r != 0 || src_left != 0) return std::nullopt;
  out.resize(out.size() - dst_left);
  return out;
}

}  // namespace

std::optional<std::u16string> utf16_from_cp936(std::string_view text) {
  auto bytes = convert("UTF-16LE", "CP936", text.data(), text.size());
  if (!bytes) return std::nullopt;
  // Builds each code unit from a little-endian byte pair, low byte first.
  std::u16string u(bytes->size() / 2, u'\0');
  for (std::size_t i = 0; i < u.size(); ++i)
    u[i] = static_cast<char16_t>(static_cast<unsigned char>((*bytes)[2 * i]) |
                                 static_cast<unsigned char>((*bytes)[2 * i + 1]) << 8);
  return u;
}

std::optional<Text> cp936_from_utf16(std::u16string_view text) {
  // Lays the units out as UTF-16LE bytes, low byte first, to match the "UTF-16LE" source encoding.
  std::string bytes(text.size() * 2, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
  }
  return convert("CP936", "UTF-16LE", bytes.data(), bytes.size());
}
#endif
