// The unpack core on the host: steps, progress values, failed entries, refused names.
#include <gtest/gtest.h>
#include <ioapi.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/zip/unpack_core.h"
#include "posix_unpack_target.h"
#include "zip_fixture.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh folder from mkdtemp, removed in TearDown. io_ uses zlib's fopen-based
// file functions. events_ keeps every progress value across calls within one test, so tests that
// unpack more than once clear it first.
class ZipUnpack : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/vantiro-zip-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    fill_fopen64_filefunc(&io_);
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string write_archive(const std::string& bytes, const std::string& name = "a.zip") {
    const std::string path = root_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // The destination inside the work folder, joined Windows-style.
  std::string dest(const std::string& rel = "out") const { return root_ + "\\" + rel; }

  // Each progress value is recorded. When the value's index equals stop_at_event, the handler
  // answers false; otherwise it returns answer. For example, stop_at_event 2 answers false on the
  // third value.
  int unpack(const std::string& archive, const std::string& destination,
             std::optional<bool> answer = std::nullopt, int stop_at_event = -1) {
    return unpack_archive(archive, destination, target_, io_, [&](int percent) {
      events_.push_back(percent);
      if (static_cast<int>(events_.size()) - 1 == stop_at_event) return std::optional<bool>(false);
      return answer;
    });
  }

  // A missing file yields empty text, because the stream then produces nothing.
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Every name anywhere under the work folder, relative to it.
  std::set<std::string> tree() const {
    // Paths come out relative to root_ with '/' separators, matching the expected sets below.
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(root_))
      names.insert(fs::relative(e.path(), root_).string());
    return names;
  }

  std::string root_;
  zlib_filefunc64_def io_;
  PosixUnpackTarget target_;
  std::vector<int> events_;
};

// Entry i holds 1000 + 37·i copies of one letter followed by its name; index 2 is 1074 'c's then
// Uninstall.exe. Entry 1 is stored, so both methods are covered.
std::vector<FixtureEntry> seven_entries() {
  std::vector<FixtureEntry> e;
  const char* names[] = {"app.db", "core.dll", "Uninstall.exe", "tool.exe", "ui.dll",
                         "Vantiro.exe", "net.dll"};
  for (int i = 0; i < 7; ++i)
    e.push_back({names[i], std::string(1000 + 37 * i, static_cast<char>('a' + i)) + names[i]});
  e[1].deflate = false;
  return e;
}

TEST_F(ZipUnpack, SevenEntriesGiveTheProgressValuesAndTheFiles) {
  const auto entries = seven_entries();
  EXPECT_EQ(unpack(write_archive(make_zip(entries)), dest()), 1);
  // Each entry yields the integer part of i·100/7 for i = 0..6, with 100 after the last. For
  // example, 3·100/7 = 42.86 gives 42.
  EXPECT_EQ(events_, (std::vector<int>{0, 14, 28, 42, 57, 71, 85, 100}));
  for (const auto& e : entries) EXPECT_EQ(read(root_ + "/out/" + e.name), e.data) << e.name;
}

TEST_F(ZipUnpack, FoldersAndParentsAreCreatedAndFilesReplaced) {
  // The existing file is longer than the new data, so a write that overwrote it in place without
  // truncating would leave old bytes behind.
  fs::create_directories(root_ + "/x/y");
  std::ofstream(root_ + "/x/y/old.txt") << "a much longer old content that must go";
  const std::vector<FixtureEntry> entries = {
      {"docs/", ""}, {"docs/a/b/c.txt", "deep"}, {"old.txt", "new"}, {"empty/", ""}};
  // The destination is joined Windows-style, yet the files must land in the nested folders x/y
  // under root_.
  EXPECT_EQ(unpack(write_archive(make_zip(entries)), dest("x\\y")), 1);
  EXPECT_EQ(events_, (std::vector<int>{0, 25, 50, 75, 100}));
  EXPECT_EQ(read(root_ + "/x/y/docs/a/b/c.txt"), "deep");
  EXPECT_EQ(read(root_ + "/x/y/old.txt"), "new");
  EXPECT_TRUE(fs::is_directory(root_ + "/x/y/empty"));
}

TEST_F(ZipUnpack, MissingDestinationIsCreatedWithItsParents) {
  EXPECT_EQ(unpack(write_archive(make_zip({{"f.txt", "x"}})), dest("p\\q\\r")), 1);
  EXPECT_EQ(read(root_ + "/p/q/r/f.txt"), "x");
}

// Every case fails before any entry is written. Missing input gives -1, an unreadable archive
// gives 0, and the handler sees only the 0 value.
TEST_F(ZipUnpack, EarlyFailuresGiveOneZeroEvent) {
  struct Case {
    const char* what;
    std::string archive_bytes;  // empty: no archive file at all
    bool empty_destination;
    int result;
  };
  // Its first 40 bytes cover the 30-byte local header, the 5-byte name and part of the data, with
  // no central directory or end record.
  const std::string good = make_zip({{"f.txt", "x"}});
  const Case cases[] = {
      {"missing archive", "", false, -1},
      {"empty destination", good, true, -1},
      {"not a zip", "MZ\x90\x00 this is a program", false, 0},
      {"too short", "PK\x03", false, 0},
      {"empty zip (end record only)", make_zip({}).substr(0), false, 0},
      {"local header, no central directory", good.substr(0, 40), false, 0},
  };
  for (const auto& c : cases) {
    events_.clear();
    // An empty archive_bytes writes no file, so none.zip never exists.
    const std::string archive =
        c.archive_bytes.empty() ? root_ + "/none.zip" : write_archive(c.archive_bytes);
    EXPECT_EQ(unpack(archive, c.empty_destination ? "" : dest()), c.result) << c.what;
    EXPECT_EQ(events_, std::vector<int>{0}) << c.what;
    EXPECT_FALSE(fs::exists(root_ + "/out/f.txt")) << c.what;
  }
}

// count 0 makes the end record count no entries although one is stored. The unpack still returns 1
// with just the 0 value.
TEST_F(ZipUnpack, ArchiveWithoutEntriesGivesZeroOnly) {
  // Starts with a local header, but the end record counts no entries.
  EXPECT_EQ(unpack(write_archive(make_zip({{"f.txt", "x"}}, 0)), dest()), 1);
  EXPECT_EQ(events_, std::vector<int>{0});
}

TEST_F(ZipUnpack, DamagedEntryFailsWithoutOneHundredAndLeavesNoPartialFile) {
  struct Case {
    const char* what;
    FixtureEntry bad;
  };
  // Fields follow FixtureEntry order: name, data, deflate, flags, method, crc, stored_size,
  // corrupt_stream. The encrypted case, for example, sets flags to 1 on a stored entry.
  const std::string big(200000, 'v');
  std::vector<Case> cases = {
      {"crc mismatch", {"bad.bin", big, true, 0, {}, 0x12345678u}},
      {"stored crc mismatch", {"bad.bin", big, false, 0, {}, 0x12345678u}},
      {"inflates short of its size", {"bad.bin", big, true, 0, {}, {}, 300000u}},
      {"stored data short of its size", {"bad.bin", big, false, 0, {}, {}, 300000u}},
      {"corrupt deflate stream", {"bad.bin", big, true, 0, {}, {}, {}, true}},
      {"encrypted", {"bad.bin", big, false, 1}},
      {"unknown method", {"bad.bin", big, false, 0, 99}},
  };
  for (auto& c : cases) {
    events_.clear();
    // The destination is emptied so files from the previous case cannot satisfy the checks.
    fs::remove_all(root_ + "/out");
    const auto archive =
        write_archive(make_zip({{"first.txt", "1"}, {"second.txt", "2"}, c.bad, {"last.txt", "3"}}));
    // The bad entry is third of four. The values seen are those after first.txt (0) and second.txt
    // (25); no value follows the failed entry, and last.txt is never written.
    EXPECT_EQ(unpack(archive, dest()), 0) << c.what;
    EXPECT_EQ(events_, (std::vector<int>{0, 25})) << c.what;
    EXPECT_EQ(read(root_ + "/out/first.txt"), "1") << c.what;
    EXPECT_EQ(read(root_ + "/out/second.txt"), "2") << c.what;
    EXPECT_FALSE(fs::exists(root_ + "/out/bad.bin")) << c.what;
    EXPECT_FALSE(fs::exists(root_ + "/out/last.txt")) << c.what;
  }
}

// Each slip name is the second of three entries. The unpack returns 0 after first.txt has landed,
// and after.txt is never reached.
TEST_F(ZipUnpack, ZipSlipEntryIsRefusedAndNothingLandsOutside) {
  const char* slips[] = {"../evil.txt", "sub/../../evil.txt", "..\\evil.txt", "/tmp/evil.txt",
                         "C:/evil.txt", "sub/../../../evil.txt"};
  for (const char* slip : slips) {
    events_.clear();
    fs::remove_all(root_ + "/out");
    const auto archive = write_archive(
        make_zip({{"first.txt", "1"}, {slip, "escaped"}, {"after.txt", "3"}}), "slip.zip");
    EXPECT_EQ(unpack(archive, dest()), 0) << slip;
    EXPECT_EQ(events_, std::vector<int>{0}) << slip;
    // The whole work folder is compared, so any extra file or folder written anywhere under it
    // fails.
    EXPECT_EQ(tree(), (std::set<std::string>{"slip.zip", "out", "out/first.txt"})) << slip;
  }
  // Checks the absolute target outside the work folder.
  EXPECT_FALSE(fs::exists("/tmp/evil.txt"));
}

TEST_F(ZipUnpack, HandlerReturningFalseStopsAfterTheCurrentEntry) {
  // The false answer comes on 28, the value after Uninstall.exe; the result is still 1.
  EXPECT_EQ(unpack(write_archive(make_zip(seven_entries())), dest(), std::nullopt, 2), 1);
  EXPECT_EQ(events_, (std::vector<int>{0, 14, 28}));
  EXPECT_TRUE(fs::exists(root_ + "/out/Uninstall.exe"));
  EXPECT_FALSE(fs::exists(root_ + "/out/tool.exe"));

  // Stopping at the last entry's event leaves out the 100.
  events_.clear();
  // A fresh destination o2 keeps files from the first run from counting. Stopping on 85 ends after
  // the seventh entry with no 100.
  EXPECT_EQ(unpack(write_archive(make_zip(seven_entries())), dest("o2"), std::nullopt, 6), 1);
  EXPECT_EQ(events_, (std::vector<int>{0, 14, 28, 42, 57, 71, 85}));
}

TEST_F(ZipUnpack, HandlerReturningTrueGoesOn) {
  EXPECT_EQ(unpack(write_archive(make_zip(seven_entries())), dest(), true), 1);
  EXPECT_EQ(events_.back(), 100);
}

TEST_F(ZipUnpack, CodePage936NamesKeepTheirBytes) {
  // posix_path turns the backslashed expected name into the form the host file system stores.
  const std::string name = "\xD6\xD0\xCE\xC4\\\xB2\xE2\xCA\xD4.txt";  // 中文\测试.txt
  EXPECT_EQ(unpack(write_archive(make_zip({{"\xD6\xD0\xCE\xC4/\xB2\xE2\xCA\xD4.txt", "gbk"}})),
                   dest()),
            1);
  EXPECT_EQ(read(root_ + "/out/" + posix_path(name)), "gbk");
}

TEST_F(ZipUnpack, TrailByte5CIsNoSeparatorInEntryNames) {
  // 0x81 0x5C is one double-byte character whose second byte is a backslash.
  struct Case {
    std::string stored;  // the entry's name in the archive
    std::string file;    // where its data must land, below the work folder
    std::set<std::string> tree;
  };
  // The name holding 0x81 0x5C appears alone, at the start of a longer name, or under dir/. Each
  // expected tree lists every path under the work folder.
  const Case cases[] = {
      {"\x81\x5C", "out/\x81\x5C", {"a.zip", "out", "out/\x81\x5C", "out/after.txt"}},
      {"\x81\x5Cx.txt", "out/\x81\x5Cx.txt",
       {"a.zip", "out", "out/\x81\x5Cx.txt", "out/after.txt"}},
      {"dir/\x81\x5C", "out/dir/\x81\x5C",
       {"a.zip", "out", "out/dir", "out/dir/\x81\x5C", "out/after.txt"}},
      {"dir/\x81\x5Cx.txt", "out/dir/\x81\x5Cx.txt",
       {"a.zip", "out", "out/dir", "out/dir/\x81\x5Cx.txt", "out/after.txt"}},
  };
  for (const auto& c : cases) {
    events_.clear();
    fs::remove_all(root_ + "/out");
    const auto archive = write_archive(make_zip({{c.stored, "data"}, {"after.txt", "3"}}));
    EXPECT_EQ(unpack(archive, dest()), 1) << c.file;
    EXPECT_EQ(events_, (std::vector<int>{0, 50, 100})) << c.file;
    const std::string file = root_ + "/" + c.file;
    // is_regular_file guards the read, so a folder in that place yields nullopt and fails the
    // comparison.
    const auto data = fs::is_regular_file(file) ? std::optional<std::string>(read(file)) : std::nullopt;
    EXPECT_EQ(data, std::optional<std::string>("data")) << c.file;  // a file, not a folder
    EXPECT_EQ(tree(), c.tree) << c.file;  // no folder named by the lone lead byte 0x81
  }
}

TEST_F(ZipUnpack, UnwritableTargetFailsTheEntry) {
  // A folder where the file should go: it cannot be created.
  fs::create_directories(root_ + "/out/second.txt");
  // second.txt already exists as a folder, so its file cannot be created. The result is 0, only
  // first.txt's value 0 is raised, and first.txt stays in place.
  EXPECT_EQ(unpack(write_archive(make_zip({{"first.txt", "1"}, {"second.txt", "2"}})), dest()), 0);
  EXPECT_EQ(events_, std::vector<int>{0});
  EXPECT_EQ(read(root_ + "/out/first.txt"), "1");
}

}  // namespace
