#include "entry_path.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

char fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// CON, NUL, COM1 and the like open a device in any folder, whatever extension follows.
bool is_device_name(std::string_view part) {
  std::string_view base = part.substr(0, part.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  Text upper(base.size(), '\0');
  std::transform(base.begin(), base.end(), upper.begin(), fold);
  static const std::array<const char*, 6> plain = {"CON", "PRN", "AUX", "NUL", "CONIN$",
                                                   "CONOUT$"};
  for (const char* d : plain)
    if (upper == d) return true;
  return upper.size() == 4 && (upper.compare(0, 3, "COM") == 0 || upper.compare(0, 3, "LPT") == 0) &&
         upper[3] >= '1' && upper[3] <= '9';
}

bool is_acceptable_part(std::string_view part) {
  if (part.empty()) return false;
  if (part.find_first_not_of(". ") == std::string_view::npos) return false;
  return !is_device_name(part);
}

}  // namespace

std::optional<Text> entry_relative_path(std::string_view stored_name) {
  if (stored_name.empty()) return std::nullopt;
  Text path;
  path.reserve(stored_name.size());
  std::vector<std::size_t> part_starts{0};
  for (std::size_t i = 0; i < stored_name.size();) {
    const auto c = static_cast<unsigned char>(stored_name[i]);
    if (is_lead_byte(stored_name[i])) {
      // A double-byte character stays whole; its second byte may be 0x5C and is no separator.
      if (i + 1 >= stored_name.size() || !is_trail_byte(stored_name[i + 1])) return std::nullopt;
      path.append(stored_name.substr(i, 2));
      i += 2;
      continue;
    }
    if (c == '/' || c == '\\') {
      path.push_back('\\');
      part_starts.push_back(path.size());
    } else if (c < 0x20 || c == ':' || c == 0x80 || c == 0xFF) {
      // 0x80 and 0xFF are characters of one byte to Windows and to the text layer, but other
      // code page 936 tables differ (GBK itself leaves both undefined, some converters read
      // them as lead bytes); a name holding them is not worth the doubt.
      return std::nullopt;
    } else {
      path.push_back(static_cast<char>(c));
    }
    ++i;
  }
  for (std::size_t k = 0; k < part_starts.size(); ++k) {
    const std::size_t start = part_starts[k];
    const bool last = k + 1 == part_starts.size();
    const std::size_t end = last ? path.size() : part_starts[k + 1] - 1;
    // Only the part after a final "\" may be empty: that marks a folder entry.
    if (last && k > 0 && start == path.size()) break;
    if (!is_acceptable_part(std::string_view(path).substr(start, end - start))) return std::nullopt;
  }
  return path;
}

bool is_folder_path(std::string_view relative_path) {
  return ends_with_backslash(relative_path);
}
