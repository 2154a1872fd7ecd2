// unzip_archive under Wine: real files, the archive's sharing, progress through the window's
// event dispatch.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "platform/runtime/bytes_value.h"
#include "platform/runtime/window_registry.h"
#include "platform/runtime/files.h"
#include "platform/runtime/handles.h"
#include "platform/zip/zip_control.h"
#include "zip_fixture.h"
#include "support/disk_checks.h"
#include "support/scratch_folder.h"

// The seven-entry archive's bytes, linked into the test; bytes_value_of turns them into a value to
// save.
extern "C" const std::uint8_t seven_entries_zip[];

namespace {

using namespace test_support;

// The ids the window is registered under and the control the unzip reports progress for; unzip()
// passes both to unzip_archive.
constexpr std::uint32_t kWindow = 0x52010001;
constexpr std::uint32_t kZipControl = 0x1601002A;

// Stands in for the installer's window: records the progress events of the zip control.
class ProgressWindow : public WindowHost {
 public:
  // Registering here and clearing in the destructor limits event delivery to this fixture's
  // lifetime.
  ProgressWindow() { register_window(kWindow, this); }
  ~ProgressWindow() override { register_window(kWindow, nullptr); }

  Value get_property(std::uint32_t, int, int) override { return Value(); }
  void set_property(std::uint32_t, int, int, const Value&) override {}
  // Only event 1 from the zip control with one argument counts as progress; anything else is
  // tallied in stray_events so tests can assert none arrive. The handler's result goes back to the
  // unzip, where false stops it.
  EventResult raise_event(std::uint32_t control, int event, const EventArgs& args) override {
    if (control != kZipControl || event != 1 || args.size() != 1) {
      ++stray_events;
      return std::nullopt;
    }
    events.push_back(args[0]);
    return on_progress ? on_progress(args[0]) : std::nullopt;
  }

  std::vector<int> events;
  int stray_events = 0;
  // Empty means every progress event returns nullopt.
  std::function<EventResult(int)> on_progress;
};

const char* const kSevenNames[] = {"app.db", "core.dll", "Uninstall.exe", "tool.exe",
                                   "ui.dll", "Vantiro.exe", "net.dll"};

// What the build wrote into the seven-entry archive (tests/win/zip.cmake).
std::string seven_content(int k) {
  std::string line = std::string(kSevenNames[k]) + " " + std::to_string(k) + "\n", all;
  for (int i = 0; i < 500 + 100 * k; ++i) all += line;
  return all;
}

class UnzipArchive : public ::testing::Test {
 protected:
  // Writes raw bytes as an archive in the work folder; a failed write fails the test but the path
  // is still returned.
  Text archive_from(const std::string& bytes, const Text& name = "kelvaro.zip") {
    const Text path = work_ / name;
    EXPECT_TRUE(write_whole_file(path, bytes));
    return path;
  }
  Text seven_archive() {
    const Text path = work_ / "kelvaro.zip";
    EXPECT_TRUE(save_bytes_to_file(path, bytes_value_of(seven_entries_zip)));
    return path;
  }
  int unzip(const Text& archive, const Text& destination) {
    return unzip_archive(kWindow, kZipControl, archive, destination);
  }

  TestFolder work_{"zip"};
  ProgressWindow window_;
};

TEST_F(UnzipArchive, SevenEntriesGiveTheProgressValuesAndTheFiles) {
  const Text dest = work_ / "app";
  // An older, longer file of the same name is replaced, not overwritten in place.
  ASSERT_TRUE(CreateDirectoryA(dest.c_str(), nullptr));
  // The old file is longer than the new one, so reading back exactly seven_content(5) shows none
  // of its 200000 bytes remain.
  ASSERT_TRUE(write_whole_file(dest + "\\Vantiro.exe", std::string(200000, 'o')));
  EXPECT_EQ(unzip(seven_archive(), dest), 1);
  // 0 before any entry, then 100 × i / 7 truncated after entry i: 14, 28, 42, 57 (57.1), 71, 85
  // (85.7), 100.
  EXPECT_EQ(window_.events, (std::vector<int>{0, 14, 28, 42, 57, 71, 85, 100}));
  EXPECT_EQ(window_.stray_events, 0);
  for (int k = 0; k < 7; ++k) {
    const Text path = dest + "\\" + kSevenNames[k];
    EXPECT_EQ(read_whole_file(path), seven_content(k)) << path;
    EXPECT_EQ(GetFileAttributesA(path.c_str()) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN), 0u);
  }
}

// Failures before the first entry: a missing archive or empty destination give -1, bytes that are
// no readable zip give 0, and each sends exactly one event, 0, and writes nothing.
TEST_F(UnzipArchive, EarlyFailuresGiveOneEventWithZero) {
  struct Case {
    const char* what;
    const char* archive_bytes;  // nullptr: no file at the archive path
    bool empty_destination;
    int result;
  };
  const Case cases[] = {
      {"missing archive", nullptr, false, -1},
      {"empty destination", "PK\x03\x04", true, -1},
      {"not a zip", "MZ\x90 not a zip at all", false, 0},
      {"local header without a central directory", "PK\x03\x04garbage after the header", false, 0},
  };
  for (const auto& c : cases) {
    window_.events.clear();
    // A null archive_bytes points at none.zip, which is never written.
    const Text archive = c.archive_bytes ? archive_from(c.archive_bytes) : work_ / "none.zip";
    const Text dest = work_ / "out";
    EXPECT_EQ(unzip(archive, c.empty_destination ? "" : dest), c.result) << c.what;
    EXPECT_EQ(window_.events, std::vector<int>{0}) << c.what;
    // Holds whether or not out was created, since folder_names of a missing folder is empty too.
    EXPECT_TRUE(folder_names(dest).empty()) << c.what;
    // Removes the archive so the next case starts without it.
    DeleteFileA(archive.c_str());
  }
}

// All three missing levels a, b and c are made.
TEST_F(UnzipArchive, MissingDestinationIsCreatedWithItsParents) {
  const Text dest = work_ / "a\\b\\c";
  EXPECT_EQ(unzip(seven_archive(), dest), 1);
  EXPECT_EQ(read_whole_file(dest + "\\Vantiro.exe"), seven_content(5));
}

TEST_F(UnzipArchive, ArchiveCannotBeDeletedWhileTheProgressHandlerRuns) {
  const Text archive = seven_archive();
  std::vector<bool> deleted, readable;
  // Runs at every progress event, while the unzip has the archive open, recording whether it could
  // be deleted or opened.
  window_.on_progress = [&](int) {
    deleted.push_back(DeleteFileA(archive.c_str()) != FALSE);
    // Others may still read it; nobody may write it.
    FileHandle reader(CreateFileA(archive.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
    // The writer shares everything, so a refusal can only come from the unzip's own open handle
    // not sharing write.
    FileHandle writer(CreateFileA(archive.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, 0, nullptr));
    readable.push_back(bool(reader) && !writer);
    return std::nullopt;
  };
  EXPECT_EQ(unzip(archive, work_ / "app"), 1);
  // Eight results, one per event (0 plus seven entries); after the unzip returns the archive can
  // be deleted.
  EXPECT_EQ(deleted, std::vector<bool>(8, false));
  EXPECT_EQ(readable, std::vector<bool>(8, true));
  EXPECT_TRUE(DeleteFileA(archive.c_str()));
}

TEST_F(UnzipArchive, HandlerReturningFalseStopsAfterTheCurrentEntry) {
  // True at 0 and 14, false at 28, the event after the third entry; the unzip still returns 1 and
  // the folder holds just those three entries.
  window_.on_progress = [](int percent) { return EventResult(percent < 28); };
  const Text dest = work_ / "app";
  EXPECT_EQ(unzip(seven_archive(), dest), 1);
  EXPECT_EQ(window_.events, (std::vector<int>{0, 14, 28}));
  EXPECT_EQ(folder_names(dest), (std::vector<Text>{"Uninstall.exe", "app.db", "core.dll"}));
}

// The archive for the failing-entry cases: two good entries, then the bad one, then one more.
std::string archive_with(const FixtureEntry& bad) {
  // Four entries in this order; after.txt shows whether the unzip goes on past the bad one.
  return make_zip({{"first.txt", "1"}, {"sub/second.txt", "2"}, bad, {"after.txt", "4"}});
}

struct FailingEntryCase {
  const char* what;
  FixtureEntry bad;
  // Runs after the destination is removed and before the archive is written and unpacked.
  std::function<void(const Text& dest)> prepare;  // may leave a handle open in `held`
};

TEST_F(UnzipArchive, FailingEntryEndsWithZeroAndNoHundred) {
  const std::string big(300000, 'q');
  // Declared outside the cases so a handle opened by prepare stays open through the unzip, until
  // reset below.
  FileHandle held;
  const FailingEntryCase cases[] = {
      {"read-only target", {"third.txt", "3"},
       [](const Text& dest) {
         CreateDirectoryA(dest.c_str(), nullptr);
         write_whole_file(dest + "\\third.txt", "old");
         SetFileAttributesA((dest + "\\third.txt").c_str(), FILE_ATTRIBUTE_READONLY);
       }},
      {"target held open", {"third.txt", "3"},
       [&](const Text& dest) {
         CreateDirectoryA(dest.c_str(), nullptr);
         write_whole_file(dest + "\\third.txt", "old");
         // Opened with no sharing, so the unzip cannot replace third.txt while held.
         held.reset(CreateFileA((dest + "\\third.txt").c_str(), GENERIC_READ, 0, nullptr,
                                OPEN_EXISTING, 0, nullptr));
       }},
      {"crc mismatch", {"third.txt", big, true, 0, {}, 0xDEADBEEFu}, nullptr},
      {"short of its size", {"third.txt", big, true, 0, {}, {}, 400000u}, nullptr},
      {"corrupt stream", {"third.txt", big, true, 0, {}, {}, {}, true}, nullptr},
      {"zip-slip ..", {"../third.txt", "3"}, nullptr},
      {"zip-slip deep", {"sub/../../../third.txt", "3"}, nullptr},
      {"zip-slip drive", {"C:/third.txt", "3"}, nullptr},
      {"zip-slip absolute", {"\\third.txt", "3"}, nullptr},
  };
  for (const auto& c : cases) {
    window_.events.clear();
    const Text dest = work_ / "out";
    // Each case starts without out, so files from an earlier case cannot satisfy the reads.
    remove_tree(dest);
    if (c.prepare) c.prepare(dest);
    const Text archive = archive_from(archive_with(c.bad), "bad.zip");
    EXPECT_EQ(unzip(archive, dest), 0) << c.what;
    // No 100 follows a failed entry.
    EXPECT_EQ(window_.events, (std::vector<int>{0, 25})) << c.what;
    EXPECT_EQ(read_whole_file(dest + "\\first.txt"), "1") << c.what;
    EXPECT_EQ(read_whole_file(dest + "\\sub\\second.txt"), "2") << c.what;
    EXPECT_EQ(read_whole_file(dest + "\\after.txt"), "<missing>") << c.what;
    // Nothing beside the archive and the destination in the work folder, nothing at the root.
    EXPECT_EQ(folder_names(work_.path()), (std::vector<Text>{"bad.zip", "out"})) << c.what;
    EXPECT_EQ(GetFileAttributesA("C:\\third.txt"), INVALID_FILE_ATTRIBUTES) << c.what;
    // Prepared cases must leave the older third.txt intact; the others must leave no third.txt at
    // all.
    if (c.prepare) {
      // Closed first, else read_whole_file could not open a file held without sharing.
      held.reset();
      EXPECT_EQ(read_whole_file(dest + "\\third.txt"), "old") << c.what;
    } else {
      EXPECT_EQ(read_whole_file(dest + "\\third.txt"), "<missing>") << c.what;
    }
    DeleteFileA(archive.c_str());
  }
}

// Why an unpack did not end with 1, as the installer's error box needs it: the system's reason
// and the archive, folder or file it refused.
TEST_F(UnzipArchive, AFailureComesWithItsReasonAndWhatWasRefused) {
  // Each case sets up one refusal and names the cause, the system fault and the path expected in
  // the failure record.
  struct Case {
    const char* what;
    std::function<Text()> archive;  // the archive, prepared
    Text destination;
    UnzipCause cause;
    FileFault fault;
    // A function, so the path is built when the case runs.
    std::function<Text()> refused;
  };
  FileHandle held;
  // Z:\sys is the host's sysfs: no folder can be made there, not even by root, and Wine says
  // access denied.
  const Text denied = "Z:\\sys\\vantiro-denied";
  const Case cases[] = {
      {"the archive held by another program",
       [&] {
         const Text archive = seven_archive();
         // Opened with no sharing, so the unzip cannot read the archive and reports it in use.
         held.reset(CreateFileA(archive.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
         return archive;
       },
       work_ / "out", UnzipCause::unreadable_archive, FileFault::in_use, [&] { return work_ / "kelvaro.zip"; }},
      {"a destination that may not be made", [&] { return seven_archive(); }, denied,
       UnzipCause::destination, FileFault::access_denied, [&] { return denied; }},
      {"a folder inside that may not be made",
       [&] { return archive_from(make_zip({{"vantiro-denied/x.txt", "x"}})); }, "Z:\\sys",
       UnzipCause::cannot_make_folder, FileFault::access_denied, [&] { return denied; }},
      {"a file that may not be replaced",
       [&] {
         CreateDirectoryA((work_ / "out").c_str(), nullptr);
         write_whole_file(work_ / "out\\Vantiro.exe", "old");
         SetFileAttributesA((work_ / "out\\Vantiro.exe").c_str(), FILE_ATTRIBUTE_READONLY);
         return seven_archive();
       },
       work_ / "out", UnzipCause::cannot_write, FileFault::access_denied, [&] { return work_ / "out\\Vantiro.exe"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    remove_tree(work_ / "out");
    const Text archive = c.archive();
    UnzipFailure failure;
    // The failure record is filled and the result is still 0.
    EXPECT_EQ(unzip_archive(kWindow, kZipControl, archive, c.destination, &failure), 0);
    EXPECT_EQ(failure.cause, c.cause);
    EXPECT_EQ(failure.fault, c.fault);
    EXPECT_EQ(failure.path, c.refused());
    // Releasing the archive and clearing read-only lets the next case's removal and archive
    // writing succeed.
    held.reset();
    SetFileAttributesA((work_ / "out\\Vantiro.exe").c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

TEST_F(UnzipArchive, CodePage936NamesUnpackToTheSameBytes) {
  const Text folder = "中文";            // code page 936 bytes (the sources' literals are GBK)
  const Text file = "测试文件.txt";
  const Text dest = work_ / "app";
  // An explicit folder entry after a file that already made the folder must neither fail nor add
  // anything.
  EXPECT_EQ(unzip(archive_from(make_zip({{folder + "/" + file, "gbk"}, {folder + "/", ""}})), dest), 1);
  EXPECT_EQ(folder_names(dest), std::vector<Text>{folder});
  EXPECT_EQ(folder_names(dest + "\\" + folder), std::vector<Text>{file});
  EXPECT_EQ(read_whole_file(dest + "\\" + folder + "\\" + file), "gbk");
  // The name Windows holds is the Chinese one, not a reading in some other code page.
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW((std::wstring(L"") + L"*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) FindClose(find);
  // Widening byte by byte is right only for ASCII bytes.
  const std::wstring wide_dest(dest.begin(), dest.end());  // ASCII temp path
  // The escapes spell the same folder and file names in UTF-16; finding the file under them shows
  // the stored names read as those characters.
  find = FindFirstFileW((wide_dest + L"\\\u4E2D\u6587\\\u6D4B\u8BD5\u6587\u4EF6.txt").c_str(), &data);
  EXPECT_NE(find, INVALID_HANDLE_VALUE);
  if (find != INVALID_HANDLE_VALUE) FindClose(find);
}

}  // namespace
