// Entry names: how they map into the destination and which ones are refused.
#include <gtest/gtest.h>

#include "platform/zip/entry_path.h"
#include "platform/zip/folder_paths.h"
#include "platform/zip/progress_percent.h"

namespace {

struct NameCase {
  const char* stored;
  const char* expected;  // nullptr: refused
};

TEST(ZipEntryPath, MapsSeparatorsAndKeepsFolders) {
  const NameCase cases[] = {
      {"Vantiro.exe", "Vantiro.exe"},
      {"lib/a/b.dll", "lib\\a\\b.dll"},
      {"lib\\b.dll", "lib\\b.dll"},
      {"data/", "data\\"},
      {"a/b/", "a\\b\\"},
      {"..a/b..", "..a\\b.."},
      {"file.", "file."},
      {"console.txt", "console.txt"},
      {"COM10", "COM10"},
      // A double-byte character whose second byte is 0x5C stays one character.
      {"\x81\x5C" "x.txt", "\x81\x5C" "x.txt"},
      {"\xD6\xD0\xCE\xC4/\xCE\xC4\xBC\xFE.txt", "\xD6\xD0\xCE\xC4\\\xCE\xC4\xBC\xFE.txt"},
  };
  for (const auto& c : cases) {
    const auto got = entry_relative_path(c.stored);
    ASSERT_TRUE(got.has_value()) << c.stored;
    EXPECT_EQ(*got, c.expected) << c.stored;
  }
}

TEST(ZipEntryPath, RefusesNamesThatLeaveTheDestination) {
  const char* refused[] = {
      "", "/", "/etc/passwd", "\\abs.txt", "\\\\server\\share\\x", "C:/x.txt", "C:x.txt",
      "a:stream", "../evil.txt", "..\\evil.txt", "a/../../evil.txt", "a/..", "..", ".",
      "./a", "a//b", "a\\\\b", "... /x", ".. /x", " /x", "a/ ./b", "CON", "con.txt", "a/NUL",
      "Aux .log", "lpt1", "COM9.dat", "CONOUT$", "a\tb", "a\nb",
      // broken or doubtful double-byte characters
      "\x81", "ab\xFE", "\x81/../x", "\x81\x7F", "\x80..\\x", "x\xFF",
  };
  for (const char* name : refused)
    EXPECT_FALSE(entry_relative_path(name).has_value()) << '"' << name << '"';
}

TEST(ZipEntryPath, TellsFolderEntries) {
  EXPECT_TRUE(is_folder_path("a\\"));
  EXPECT_FALSE(is_folder_path("a\\b"));
  EXPECT_FALSE(is_folder_path(""));
}

TEST(ZipEntryPath, ABackslashEndingADoubleByteCharacterMakesNoFolder) {
  // 0x81 0x5C and 0x9C 0x5C (淺, here after 中) are double-byte characters whose second byte
  // is a backslash.
  const char* files[] = {"\x81\x5C", "dir\\\x81\x5C", "\xD6\xD0\x9C\x5C"};
  for (const char* path : files) EXPECT_FALSE(is_folder_path(path)) << path;
}

TEST(ZipFolderPaths, JoinsByOneBackslash) {
  EXPECT_EQ(join_path("C:\\dest", "a\\b"), "C:\\dest\\a\\b");
  EXPECT_EQ(join_path("C:\\", "a"), "C:\\a");
  EXPECT_EQ(join_path("C:\\dest\\", "a"), "C:\\dest\\a");
  // The last byte 0x5C belongs to a double-byte character: a separator is still needed.
  EXPECT_EQ(join_path("C:\\\x81\x5C", "a"), "C:\\\x81\x5C\\a");
  EXPECT_TRUE(ends_with_backslash("C:\\"));
  EXPECT_FALSE(ends_with_backslash("C:\\\x81\x5C"));
}

TEST(ZipProgress, IsTheIntegerPartOfTheShare) {
  const int seven[] = {0, 14, 28, 42, 57, 71, 85};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(progress_percent(i, 7), seven[i]) << i;
  // Exact arithmetic: 29 / 100 * 100 is 29, not the 28 that doubles give.
  EXPECT_EQ(progress_percent(29, 100), 29);
  EXPECT_EQ(progress_percent(57, 100), 57);
  EXPECT_EQ(progress_percent(0, 1), 0);
  EXPECT_EQ(progress_percent(2, 3), 66);
  EXPECT_EQ(progress_percent(65534, 65535), 99);
  EXPECT_EQ(progress_percent(0, 0), 0);
}

}  // namespace
