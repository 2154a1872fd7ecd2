// The archive the installer carries: stored whole, and laid out as the install expects.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "installer/payload/payload.h"
#include "installer/version_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/handles.h"

namespace {

// Returns an empty vector when the file cannot be opened; a short read shrinks the vector to the
// bytes actually read.
std::vector<std::uint8_t> read_whole_file(const char* path) {
  FileHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!file) return {};
  LARGE_INTEGER size;
  GetFileSizeEx(file.get(), &size);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
  DWORD got = 0;
  ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  bytes.resize(got);
  return bytes;
}

// Little-endian reads through memcpy, so offsets inside the archive need no alignment.
std::uint32_t u32(const std::uint8_t* p) { std::uint32_t v; std::memcpy(&v, p, 4); return v; }
std::uint16_t u16(const std::uint8_t* p) { std::uint16_t v; std::memcpy(&v, p, 2); return v; }

TEST(Payload, IsTheArchiveFileStoredWholeAsABytesValue) {
  std::vector<std::uint8_t> file = read_whole_file(VANTIRO_TEST_ARCHIVE);
  ASSERT_FALSE(file.empty());
  // The stored block is a 32-bit word equal to 1, then the archive's byte length, then the archive
  // itself starting at offset 8.
  EXPECT_EQ(u32(vantiro_archive_block), 1u);
  EXPECT_EQ(u32(vantiro_archive_block + 4), file.size());
  BytesView archive = embedded_archive();
  // A view into the stored block, not a copy.
  EXPECT_EQ(archive.data, vantiro_archive_block + 8);
  ASSERT_EQ(archive.size, file.size());
  EXPECT_EQ(std::memcmp(archive.data, file.data(), file.size()), 0);
}

// One central directory record of the ZIP archive, reduced to the fields the layout test checks.
struct Entry {
  std::string name;
  std::uint16_t flags, method;
  std::uint32_t compressed, size, local_offset;
};

TEST(Payload, SampleArchiveLayout) {
  if (!VANTIRO_TEST_SAMPLE_ARCHIVE) GTEST_SKIP() << "the installer carries another archive";
  BytesView archive = embedded_archive();
  const std::uint8_t* a = archive.data;
  // 22 bytes is the fixed size of a ZIP end-of-central-directory record with no comment.
  ASSERT_GT(archive.size, 22u);
  EXPECT_EQ(u32(a), 0x04034B50u) << "the archive begins with its first local header";

  // The end record is read from exactly 22 bytes before the end, which works only when the archive
  // comment is empty.
  const std::uint8_t* end = a + archive.size - 22;
  ASSERT_EQ(u32(end), 0x06054B50u) << "the end record ends the file: no comment";
  EXPECT_EQ(u16(end + 20), 0) << "comment length";
  EXPECT_EQ(u16(end + 4), 0);
  EXPECT_EQ(u16(end + 6), 0);
  // Disk numbers are 0, and both the entries on this disk and the total entries are 7.
  EXPECT_EQ(u16(end + 8), 7);
  EXPECT_EQ(u16(end + 10), 7);
  std::uint32_t directory_size = u32(end + 12), directory_offset = u32(end + 16);
  // The central directory must sit directly before the end record, with no gap.
  ASSERT_EQ(directory_offset + directory_size, archive.size - 22);

  std::vector<Entry> entries;
  for (const std::uint8_t* p = a + directory_offset; p < end;) {
    ASSERT_EQ(u32(p), 0x02014B50u);
    Entry e{std::string(reinterpret_cast<const char*>(p + 46), u16(p + 28)), u16(p + 8), u16(p + 10),
            u32(p + 20), u32(p + 24), u32(p + 42)};
    EXPECT_EQ(u16(p + 32), 0) << e.name << ": no file comment";
    const std::uint8_t* local = a + e.local_offset;
    EXPECT_EQ(u32(local), 0x04034B50u) << e.name;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(local + 30), u16(local + 26)), e.name);
    entries.push_back(e);
    // Each central record is 46 fixed bytes followed by its name, extra field and comment, so the
    // next record starts after all three lengths.
    p += 46 + u16(p + 28) + u16(p + 30) + u16(p + 32);
  }
  const char* const order[] = {"Vantiro.db", "VantiroCore.dll", "Uninstall.exe", "VantiroUpdate.exe",
                               "VantiroNet.dll", "Vantiro.exe", "VantiroRes.dll"};
  ASSERT_EQ(entries.size(), 7u);
  std::uint64_t compressed = 0, unpacked = 0;
  for (std::size_t i = 0; i < 7; ++i) {
    const Entry& e = entries[i];
    EXPECT_EQ(e.name, order[i]) << "entry " << i + 1;
    EXPECT_EQ(e.method, 8) << e.name << ": deflated";
    // Bit 0 marks encryption, bit 3 a trailing data descriptor and bit 11 UTF-8 names; all three
    // must be clear.
    EXPECT_EQ(e.flags & 0x0809, 0) << e.name << ": no encryption, no UTF-8 flag, no data descriptor";
    EXPECT_EQ(e.name.find_first_of("/\\"), std::string::npos) << e.name << ": a bare name";
    compressed += e.compressed;
    unpacked += e.size;
  }
  EXPECT_EQ(entries[0].local_offset, 0u);
  // 2347008 is 2292 × 1024.
  EXPECT_EQ(entries[5].size, 2347008u) << "Vantiro.exe: 2,292 KiB exactly";
  // The size class of the application that the installer is made for.
  EXPECT_GT(compressed, 11u << 20);
  EXPECT_LT(compressed, 15u << 20);
  EXPECT_GT(unpacked, 30u << 20);
  EXPECT_LT(unpacked, 36u << 20);
}

TEST(Payload, SampleMainExecutable) {
  if (!VANTIRO_TEST_SAMPLE_ARCHIVE) GTEST_SKIP() << "the installer carries another archive";
  Text exe = Text(VANTIRO_TEST_APP_FILES) + "/Vantiro.exe";
  EXPECT_EQ(file_length(exe), 2347008);
  Text message = "kept";
  // The message is passed in holding "kept" and checked afterwards, so a successful read must
  // leave it untouched.
  EXPECT_EQ(read_file_version(exe, &message), "1.0.3.7");
  EXPECT_EQ(message, "kept");
}

}  // namespace
