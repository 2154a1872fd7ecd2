#include "unpack_core.h"

#include <unzip.h>

#include <array>
#include <cstdint>

#include "entry_path.h"
#include "folder_paths.h"
#include "platform/runtime/unique_handle.h"
#include "progress_percent.h"

namespace {

constexpr std::uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr uLong kEncryptedFlag = 1;

struct ArchiveTraits {
  static unzFile invalid() { return nullptr; }
  static void close(unzFile f) { unzClose(f); }
};
using ArchiveHandle = UniqueHandle<unzFile, ArchiveTraits>;

bool starts_with_local_header(const Text& archive_path, const zlib_filefunc64_def& io) {
  void* stream = io.zopen64_file(io.opaque, archive_path.c_str(),
                                 ZLIB_FILEFUNC_MODE_READ | ZLIB_FILEFUNC_MODE_EXISTING);
  if (!stream) return false;
  std::array<unsigned char, 4> head{};
  const uLong got = io.zread_file(io.opaque, stream, head.data(), head.size());
  io.zclose_file(io.opaque, stream);
  if (got != head.size()) return false;
  const std::uint32_t signature = head[0] | head[1] << 8 | head[2] << 16 |
                                  static_cast<std::uint32_t>(head[3]) << 24;
  return signature == kLocalHeaderSignature;
}

// Inflated data goes to the file in pieces of this size: large enough that the writes cost no
// more than the inflating.
constexpr std::size_t kCopyBufferBytes = 1024 * 1024;
// A stored entry name is at most this long (its length field has 16 bits).
constexpr std::size_t kLongestEntryName = 0xFFFF;

// Made once for the whole unpack, on the heap.
struct UnpackBuffers {
  Bytes copy = Bytes(kCopyBufferBytes);
  Text name = Text(kLongestEntryName, '\0');
};

// The current entry's data into the open file; false when it cannot be read whole or does not
// match its stored size and checksum.
bool copy_entry_data(unzFile zip, UnpackedFile& file, ZPOS64_T expected_size, Bytes& buffer) {
  ZPOS64_T total = 0;
  for (;;) {
    const int got = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (got < 0) return false;
    if (got == 0) break;
    total += static_cast<ZPOS64_T>(got);
    if (!file.write(buffer.data(), static_cast<std::size_t>(got))) return false;
  }
  return total == expected_size;
}

bool unpack_file_entry(unzFile zip, const unz_file_info64& info, const Text& path,
                       UnpackTarget& target, Bytes& buffer) {
  if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
  auto file = target.create_file(path);
  if (!file) {
    unzCloseCurrentFile(zip);
    return false;
  }
  bool ok = copy_entry_data(zip, *file, info.uncompressed_size, buffer);
  // Closing the entry checks its CRC once all of its data has been read.
  ok = unzCloseCurrentFile(zip) == UNZ_OK && ok;
  ok = ok && file->finish();
  if (!ok) {
    file.reset();
    target.remove_file(path);
  }
  return ok;
}

bool unpack_current_entry(unzFile zip, const Text& destination, UnpackTarget& target,
                          UnpackBuffers& buffers) {
  // One read of the entry's header, into room for the longest name there can be.
  unz_file_info64 info;
  if (unzGetCurrentFileInfo64(zip, &info, buffers.name.data(), buffers.name.size(), nullptr, 0,
                              nullptr, 0) != UNZ_OK)
    return false;
  const Text name = buffers.name.substr(0, info.size_filename);
  if (info.flag & kEncryptedFlag) return false;
  const auto relative = entry_relative_path(name);
  if (!relative) return false;

  const Text path = join_path(destination, *relative);
  if (is_folder_path(*relative)) return make_folders(target, path);

  const std::size_t cut = last_backslash(*relative);
  if (cut != Text::npos && !make_folders(target, join_path(destination, relative->substr(0, cut))))
    return false;
  return unpack_file_entry(zip, info, path, target, buffers.copy);
}

}  // namespace

int unpack_archive(const Text& archive_path, const Text& destination, UnpackTarget& target,
                   const zlib_filefunc64_def_s& archive_io, const UnpackProgress& progress) {
  const auto failed_to_start = [&](int result) {
    progress(0);
    return result;
  };
  if (destination.empty() || !target.is_file(archive_path)) return failed_to_start(-1);
  if (!make_folders(target, destination)) return failed_to_start(0);
  if (!starts_with_local_header(archive_path, archive_io)) return failed_to_start(0);

  zlib_filefunc64_def io = archive_io;
  ArchiveHandle zip(unzOpen2_64(archive_path.c_str(), &io));
  if (!zip.get()) return failed_to_start(0);
  unz_global_info64 global;
  if (unzGetGlobalInfo64(zip.get(), &global) != UNZ_OK) return failed_to_start(0);
  const ZPOS64_T count = global.number_entry;
  if (count == 0) {
    progress(0);
    return 1;
  }
  if (unzGoToFirstFile(zip.get()) != UNZ_OK) return failed_to_start(0);

  UnpackBuffers buffers;
  for (ZPOS64_T i = 0; i < count; ++i) {
    if (i > 0 && unzGoToNextFile(zip.get()) != UNZ_OK) return 0;
    if (!unpack_current_entry(zip.get(), destination, target, buffers)) return 0;
    const auto go_on = progress(progress_percent(i, count));
    if (go_on.has_value() && !*go_on) return 1;
  }
  progress(100);
  return 1;
}
