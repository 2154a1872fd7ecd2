#include <algorithm>
#include <cstdint>
#include <cstring>

#include "installer/version_reader.h"
#include "installer/version_rules.h"
#include "platform/dll/dll_commands.h"
#include "platform/runtime/lifetime.h"

namespace {

constexpr std::int32_t kTranslationBytes = 261;
// The string table key: language and code page as eight hex digits.
constexpr std::int32_t kKeyDigits = 8;

// How many bytes of the version block lie at and after p; 0 when p is outside it. A query's
// pointer and length come from the file, so nothing is read past the block's end.
std::size_t bytes_left_in(const Bytes& block, const void* p) {
  auto at = static_cast<const std::uint8_t*>(p);
  if (at < block.data() || at >= block.data() + block.size()) return 0;
  return static_cast<std::size_t>(block.data() + block.size() - at);
}

}  // namespace

Text get_version_text(const std::optional<Text>& path, Text* message, std::optional<bool> major_minor_only) {
  Text copy = path.value_or(Text());
  bool cut = major_minor_only.value_or(true);

  if (!is_full_path(copy) && !copy.empty()) {
    if (message) *message = "当前文件名不符合规范";
    return Text();
  }
  // An empty path means the installer's own program file.
  if (copy.empty()) copy = join_texts({installer_folder(), "\\", installer_file_name()});

  Text version = read_file_version(copy, message);
  if (cut) version = major_minor_of(version);
  return version;
}

Text read_file_version(const Text& path, Text* message) {
  Bytes translation = zero_bytes(kTranslationBytes);

  std::uint32_t size = dll_command::get_file_version_info_size(path.c_str(), nullptr);
  if (static_cast<std::int32_t>(size) <= 0) {
    if (message) *message = "GetFileVersionInfoSize（获取信息长度）失败";
    return Text();
  }
  Bytes block = zero_bytes(static_cast<std::int32_t>(size));
  if (!dll_command::get_file_version_info(path.c_str(), 0, size, block.data())) {
    if (message) *message = "GetFileVersionInfo（获取信息）失败";
    return Text();
  }

  void* table = nullptr;
  std::uint32_t table_length = 0;
  if (!dll_command::ver_query_value(block.data(), "\\VarFileInfo\\Translation", &table, &table_length)) {
    if (message) *message = "VerQueryValue（查询Version）失败";
    return Text();
  }
  std::size_t copy_length = std::min<std::size_t>({table_length, translation.size(), bytes_left_in(block, table)});
  if (copy_length) dll_command::move_memory(translation.data(), table, copy_length);

  // The first entry: language (bytes 0-1) and code page (bytes 2-3), each low byte first.
  std::uint32_t number = translation[2] + 256u * translation[3] + 65536u * translation[0] + 16777216u * translation[1];
  Text key = hex_digits(static_cast<std::int32_t>(number));
  while (byte_length(key) < kKeyDigits) key = join_texts("0", key);
  Text sub_block = join_texts({"\\StringFileInfo\\", key, "\\FileVersion"});

  Text version;
  void* value = nullptr;
  std::uint32_t length = 0;
  if (dll_command::ver_query_value(block.data(), sub_block.c_str(), &value, &length) && length > 0) {
    std::size_t in_block = std::min<std::size_t>(length, bytes_left_in(block, value));
    version = space_text(static_cast<std::int32_t>(in_block));
    auto source = static_cast<const char*>(value);
    if (std::memchr(source, '\0', in_block)) {
      dll_command::copy_string(version.data(), source);
    } else if (in_block) {
      // The value runs past its reported length: only the reported bytes are taken, so the
      // copy never writes beyond its room.
      dll_command::move_memory(version.data(), source, in_block);
    }
    version.resize(std::strlen(version.c_str()));
  }
  return version;
}
