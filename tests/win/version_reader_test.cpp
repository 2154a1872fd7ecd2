// read_file_version and get_version_text against fixture programs built beside this test.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/version_reader.h"

namespace {

// Cuts the running test program's own path at its last backslash, so fixtures are found wherever
// the build puts the test; the count n from GetModuleFileNameA bounds the copy.
Text test_folder() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  Text folder(path, n);
  return folder.substr(0, folder.rfind('\\'));
}

// Fixtures are named by stem only: "v_chinese" becomes the test folder, a backslash and
// v_chinese.exe.
Text fixture(const char* name) { return test_folder() + "\\" + name + ".exe"; }

// The raw translation table of a fixture, read with the system's version.dll directly.
std::vector<unsigned char> translation_bytes(const char* name) {
  // An empty result covers every failure here: no version resource (size 0), a failed read, or no
  // Translation value, so a fixture without a table compares equal to {}.
  Text path = fixture(name);
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), nullptr);
  std::vector<unsigned char> block(size);
  void* table = nullptr;
  UINT length = 0;
  if (!size || !GetFileVersionInfoA(path.c_str(), 0, size, block.data()) ||
      !VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &table, &length))
    return {};
  auto bytes = static_cast<unsigned char*>(table);
  // The bytes are copied out while block is still alive, since table points into block.
  return std::vector<unsigned char>(bytes, bytes + length);
}

// Expected messages, compared byte for byte with what the reader writes into the caller's message.
const Text kSizeFailed = "GetFileVersionInfoSize（获取信息长度）失败";
const Text kQueryFailed = "VerQueryValue（查询Version）失败";
const Text kBadName = "当前文件名不符合规范";

// Checks the fixtures themselves before the reader, so a reader failure below cannot come from a
// fixture with a different table; v_long_table is 70 four-byte entries whose first equals
// v_chinese's.
TEST(VersionFixtures, HoldTheTranslationTablesTheyClaim) {
  EXPECT_EQ(translation_bytes("v_chinese"), (std::vector<unsigned char>{0x04, 0x08, 0xB0, 0x04}));
  EXPECT_EQ(translation_bytes("v_english"), (std::vector<unsigned char>{0x09, 0x04, 0xE4, 0x04}));
  EXPECT_EQ(translation_bytes("v_zero"), (std::vector<unsigned char>{0, 0, 0, 0}));
  EXPECT_EQ(translation_bytes("v_two_byte"), (std::vector<unsigned char>{0x04, 0x08}));
  EXPECT_EQ(translation_bytes("v_several").size(), 8u);
  std::vector<unsigned char> long_table = translation_bytes("v_long_table");
  ASSERT_EQ(long_table.size(), 280u);
  EXPECT_EQ(std::vector<unsigned char>(long_table.begin(), long_table.begin() + 4),
            (std::vector<unsigned char>{0x04, 0x08, 0xB0, 0x04}));
  EXPECT_TRUE(translation_bytes("v_no_translation").empty());
}

TEST(ReadFileVersion, KeyComesFromTheFirstTranslationEntry) {
  // Each entry is a 16-bit language then a 16-bit code page, both little-endian: 04 08 reads as
  // 0x0804 and B0 04 as 0x04B0, which printed as four hex digits each give the key 080404B0.
  const std::pair<const char*, const char*> cases[] = {
      {"v_chinese", "1.1.0.0"},   // 04 08 B0 04: 080404B0, one "0" put in front
      {"v_english", "2.5.31.7"},  // 09 04 E4 04: 040904E4
      {"v_zero", "3.0.0.1"},      // 00000000
      {"v_two_byte", "4.0.0.2"},  // code page 0: 08040000
      {"v_several", "5.0.0.1"},   // the first of two entries
      {"v_long_table", "7.0.0.3"},  // 280 bytes: only the first 261 are taken, the first 4 used
  };
  // Both overloads run per case: with a message, which success must leave as "kept", and without
  // one, which must give the same version.
  for (const auto& [name, version] : cases) {
    Text message = "kept";
    EXPECT_EQ(read_file_version(fixture(name), &message), version) << name;
    EXPECT_EQ(message, "kept") << name;
    EXPECT_EQ(read_file_version(fixture(name)), version) << name;
  }
}

// Only the first entry's key is tried; a FileVersion found only under the second entry, one that
// is missing, or one that is empty all give "" and leave the message untouched.
TEST(ReadFileVersion, NoFileVersionUnderTheFirstEntryLeavesTheMessage) {
  for (const char* name : {"v_second_only", "v_no_fileversion", "v_empty_value"}) {
    Text message = "kept";
    EXPECT_EQ(read_file_version(fixture(name), &message), "") << name;
    EXPECT_EQ(message, "kept") << name;
  }
}

// Failures before a key exists, in the size query or the translation query, replace the whole
// message, even a longer earlier one.
TEST(ReadFileVersion, EarlyFailuresReplaceTheMessage) {
  const std::pair<Text, Text> cases[] = {
      {fixture("v_none"), kSizeFailed},                       // no version resource
      {test_folder() + "\\no_such_file.exe", kSizeFailed},    // no file
      {fixture("v_no_translation"), kQueryFailed},            // no translation table
  };
  for (const auto& [path, expected] : cases) {
    Text message = "an earlier, longer message that must not survive";
    EXPECT_EQ(read_file_version(path, &message), "") << path;
    EXPECT_EQ(message, expected) << path;
    EXPECT_EQ(read_file_version(path), "") << path;  // message left out: dropped
  }
}

TEST(GetVersionText, OwnProgramFileWhenThePathIsEmptyOrLeftOut) {
  Text message = "kept";
  EXPECT_EQ(get_version_text(), "7.6");
  EXPECT_EQ(get_version_text(Text(), &message), "7.6");
  EXPECT_EQ(get_version_text(std::nullopt, &message, false), "7.6.5.4");
  EXPECT_EQ(message, "kept");
}

// Only a full drive path passes: a relative path, a bare name, a UNC share and a drive path with a
// leading backslash are each refused before any file is read, with kBadName replacing "old".
TEST(GetVersionText, PathsThatAreNotFullAreRefusedWithAMessage) {
  for (const Text& path : {Text("version\\v_chinese.exe"), Text("v_chinese.exe"), Text("\\\\server\\share\\v.exe"),
                          Text("\\") + fixture("v_chinese")}) {
    Text message = "old";
    EXPECT_EQ(get_version_text(path, &message, false), "") << path;
    EXPECT_EQ(message, kBadName) << path;
  }
}

// Reader results pass through unchanged: the size message for a missing file or a program without
// a version resource, and no message when FileVersion is missing.
TEST(GetVersionText, ReaderFailuresComeThrough) {
  Text message;
  EXPECT_EQ(get_version_text(test_folder() + "\\no_such_file.exe", &message, false), "");
  EXPECT_EQ(message, kSizeFailed);
  message.clear();
  EXPECT_EQ(get_version_text(fixture("v_none"), &message), "");
  EXPECT_EQ(message, kSizeFailed);
  message = "kept";
  EXPECT_EQ(get_version_text(fixture("v_no_fileversion"), &message), "");
  EXPECT_EQ(message, "kept");
}

TEST(GetVersionText, CutsFourPartVersionsOnlyWhenAsked) {
  EXPECT_EQ(get_version_text(fixture("v_english")), "2.5");
  EXPECT_EQ(get_version_text(fixture("v_english"), nullptr, true), "2.5");
  EXPECT_EQ(get_version_text(fixture("v_english"), nullptr, false), "2.5.31.7");
  EXPECT_EQ(get_version_text(fixture("v_chinese"), nullptr, false), "1.1.0.0");
}

// The path check lets a doubled backslash before the file name through, and the reader still opens
// the same file.
TEST(GetVersionText, DoubledBackslashesReachTheReaderUnchanged) {
  Text path = fixture("v_chinese");
  path.insert(path.rfind('\\'), "\\");  // ...\version\\v_chinese.exe
  Text message = "kept";
  EXPECT_EQ(get_version_text(path, &message, false), "1.1.0.0");
  EXPECT_EQ(message, "kept");
}

}  // namespace
