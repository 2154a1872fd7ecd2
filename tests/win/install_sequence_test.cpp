// The two install buttons with the embedded archive and the zip component: the folder, the
// progress page, the archive written and unpacked, the completion at 100, the temporary
// archive's life, and the failures that must never look like a finished install.
#include <gtest/gtest.h>

#include <functional>

#include "fake_main_window.h"
#include "install_test_support.h"
#include "installer/payload/payload.h"

using namespace install_test;

namespace {

const Text kBase = "C:\\vantiro-sequence";
const std::vector<std::int32_t> kSevenEntries{0, 14, 28, 42, 57, 71, 85, 100};

class InstallSequence : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    clear_install_state();
    fresh_folder(kBase);
  }
  void TearDown() override {
    clear_install_state();
    remove_tree(kBase);
    CoUninitialize();
  }

  // The texts of the error boxes shown so far.
  std::vector<Text> box_texts() {
    std::vector<Text> texts;
    for (const auto& b : boxes.boxes()) texts.push_back(b.text);
    return texts;
  }

  OwnerWindow owner;
  ErrorBoxWatcher boxes;
};

std::string embedded_bytes() {
  BytesView v = embedded_archive();
  return std::string(reinterpret_cast<const char*>(v.data), v.size);
}

bool starts_with(const Text& text, const Text& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

TEST_F(InstallSequence, QuickInstallCreatesTheFolderInstallsAndRemovesTheArchive) {
  const Text folder = kBase + "\\Vantiro";
  FakeMainWindow window(folder);
  window.page = 1;
  // While the unpack runs, the archive on disk is the embedded one, byte for byte, and the
  // completion's own removal fails against the open archive.
  std::string archive_seen;
  bool archive_after_completion = false;
  window.on_progress_event = [&](std::int32_t v) {
    if (v == 0) archive_seen = read_file(folder + "\\kelvaro.zip");
  };
  window.after_progress_event = [&](std::int32_t v) {
    if (v == 100) archive_after_completion = file_exists(folder + "\\kelvaro.zip");
  };
  on_quick_install_clicked();

  EXPECT_EQ(window.progress_events, kSevenEntries);
  EXPECT_EQ(window.positions_set, kSevenEntries);
  EXPECT_EQ(window.pages_set, (std::vector<std::int32_t>{3, 4}));
  EXPECT_TRUE(archive_seen == embedded_bytes()) << "archive on disk: " << archive_seen.size()
                                                << " bytes, embedded: " << embedded_bytes().size();
  EXPECT_TRUE(file_exists(folder + "\\Vantiro.exe"));
  EXPECT_TRUE(file_exists(folder + "\\Uninstall.exe"));
  EXPECT_TRUE(archive_after_completion);
  EXPECT_FALSE(file_exists(folder + "\\kelvaro.zip"));

  auto values = read_key(kUninstallKey);
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->size(), 9u);
  EXPECT_EQ(values->at("DisplayIcon").text(), folder + "\\Vantiro.exe");
  EXPECT_EQ(values->at("EstimatedSize").dword(),
            static_cast<DWORD>((size_of(folder + "\\Vantiro.exe") + 512) / 1024));
  EXPECT_TRUE(file_exists(desktop_link()));
  EXPECT_TRUE(file_exists(programs_menu_link()));
  EXPECT_TRUE(read_value(kRunKey, "kelvaro").has_value());
  EXPECT_TRUE(box_texts().empty());
}

// The archive the completion could not remove stays on the finished page after "立即安装";
// closing the window removes it.
TEST_F(InstallSequence, InstallNowKeepsTheArchiveUntilTheWindowGoes) {
  const Text folder = kBase + "\\custom";
  fresh_folder(folder);
  FakeMainWindow window(folder);
  window.ticks = {{ctl::创建图标, 0}, {ctl::开始菜单, 0}, {ctl::开机启动, 0}};
  on_install_now_clicked();

  EXPECT_EQ(window.progress_events, kSevenEntries);
  EXPECT_EQ(window.pages_set, (std::vector<std::int32_t>{3, 4}));
  EXPECT_TRUE(file_exists(folder + "\\Vantiro.exe"));
  EXPECT_TRUE(file_exists(folder + "\\kelvaro.zip"));
  EXPECT_EQ(read_key(kUninstallKey)->size(), 9u);
  EXPECT_FALSE(file_exists(desktop_link()));
  EXPECT_FALSE(folder_exists(programs_menu_folder()));
  EXPECT_FALSE(read_value(kRunKey, "kelvaro").has_value());
  EXPECT_TRUE(box_texts().empty());

  on_main_window_destroyed();
  EXPECT_FALSE(file_exists(folder + "\\kelvaro.zip"));
  EXPECT_TRUE(file_exists(folder + "\\Vantiro.exe"));
}

// An earlier install and an earlier archive in the folder are replaced.
TEST_F(InstallSequence, AnExistingInstallIsOverwritten) {
  const Text folder = kBase + "\\已有 安装";
  fresh_folder(folder);
  write_whole_file(folder + "\\Vantiro.exe", "old");
  write_whole_file(folder + "\\kelvaro.zip", "old archive");
  FakeMainWindow window(folder);
  std::int64_t archive_size_in_unpack = -1;
  window.on_progress_event = [&](std::int32_t) {
    archive_size_in_unpack = size_of(folder + "\\kelvaro.zip");
  };
  on_install_now_clicked();

  EXPECT_EQ(window.pages_set, (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(archive_size_in_unpack, static_cast<std::int64_t>(embedded_archive().size));
  EXPECT_GT(size_of(folder + "\\Vantiro.exe"), 3);
  EXPECT_EQ(read_value(kUninstallKey, "DisplayIcon")->text(), folder + "\\Vantiro.exe");
  EXPECT_TRUE(box_texts().empty());
}

// The current folder for a test, put back afterwards.
class CurrentFolder {
 public:
  explicit CurrentFolder(const Text& folder) {
    GetCurrentDirectoryA(MAX_PATH, before_);
    SetCurrentDirectoryA(folder.c_str());
  }
  ~CurrentFolder() { SetCurrentDirectoryA(before_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  char before_[MAX_PATH] = {};
};

struct FolderTextCase {
  Text typed;
  Text installed;  // the folder box after the click, where the files go and what is registered
};

// A folder text that is not a full path is made full against the current folder before the
// install begins and written back into the box, so the uninstall entry, the Run value and the
// links name the files wherever Windows runs them from. Full texts stay exactly as typed.
TEST_F(InstallSequence, EveryFolderTextIsRegisteredAsAFullPath) {
  const Text cwd = fresh_folder(kBase + "\\cwd");
  CurrentFolder current(cwd);
  const FolderTextCase cases[] = {
      {"rel", cwd + "\\rel"},
      {".\\sub", cwd + "\\sub"},
      {"\\vantiro-sequence\\rooted", "C:\\vantiro-sequence\\rooted"},
      {"C:drive-relative", cwd + "\\drive-relative"},
      {kBase + "\\with space", kBase + "\\with space"},
      {kBase + "\\万提罗", kBase + "\\万提罗"},
      {kBase + "\\trailing\\", kBase + "\\trailing\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    clear_install_state();
    FakeMainWindow window(c.typed);
    on_install_now_clicked();

    EXPECT_EQ(window.folder, c.installed);
    EXPECT_EQ(window.pages_set, (std::vector<std::int32_t>{3, 4}));
    const Text exe = c.installed + "\\Vantiro.exe";
    EXPECT_TRUE(file_exists(exe));
    auto values = read_key(kUninstallKey);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->at("DisplayIcon").text(), exe);
    EXPECT_EQ(values->at("UninstallString").text(), "\"" + c.installed + "\\Uninstall.exe\"");
    EXPECT_FALSE(values->at("DisplayVersion").text().empty());
    EXPECT_EQ(read_value(kRunKey, "kelvaro")->text(), "\"" + exe + "\"");
    // The shell link keeps the path as the shell reads it: a doubled separator made single.
    EXPECT_EQ(link_target(desktop_link()), std::optional<Text>(replace_in_text(exe, "\\\\", "\\")));
    EXPECT_TRUE(box_texts().empty());
    on_main_window_destroyed();
    EXPECT_FALSE(file_exists(c.installed + "\\kelvaro.zip"));
  }
}

// Two new levels typed: the folder cannot be made, so the archive is not written and nothing
// is unpacked or registered. The user is told, and the window stays on the progress page.
TEST_F(InstallSequence, AFolderWhoseParentIsMissingIsReportedAndNothingIsInstalled) {
  const Text folder = kBase + "\\missing\\Vantiro";
  for (bool quick : {true, false}) {
    SCOPED_TRACE(quick ? "quick install" : "install now");
    FakeMainWindow window(folder);
    size_t boxes_before = boxes.boxes().size();
    quick ? on_quick_install_clicked() : on_install_now_clicked();

    EXPECT_EQ(window.pages_set, std::vector<std::int32_t>{3});
    EXPECT_TRUE(window.positions_set == std::vector<std::int32_t>{} ||
                window.positions_set == std::vector<std::int32_t>{0});
    EXPECT_FALSE(folder_exists(kBase + "\\missing"));
    EXPECT_FALSE(read_key(kUninstallKey).has_value());
    EXPECT_FALSE(file_exists(desktop_link()));
    auto shown = boxes.boxes();
    ASSERT_EQ(shown.size(), boxes_before + 1);
    EXPECT_TRUE(starts_with(shown.back().text, "安装失败：无法创建或写入安装文件夹。"));
    EXPECT_NE(shown.back().text.find(folder), Text::npos);
    // Owned by the window, which cannot be used while the box shows.
    EXPECT_EQ(shown.back().owner, owner.get());
    EXPECT_TRUE(shown.back().owner_disabled);
  }
}

// What was typed into the folder box held a character that code page 936 cannot keep ("ñ"):
// the box's text then names another folder, with "?" in its place (Wine) or a look-alike "n"
// (Windows' nearest match). Nothing is created, written or registered under that name, and the
// box says why instead of naming a folder the user never typed.
TEST_F(InstallSequence, AFolderNameWithCharactersTheSystemCannotKeepIsReported) {
  for (const Text& folder : {kBase + "\\Vantiro-?", kBase + "\\Vantiro-n"}) {
    for (bool quick : {true, false}) {
      SCOPED_TRACE(folder + (quick ? ", quick install" : ", install now"));
      FakeMainWindow window(folder);
      window.characters_lost = 1;
      const size_t boxes_before = boxes.boxes().size();
      quick ? on_quick_install_clicked() : on_install_now_clicked();

      EXPECT_EQ(window.pages_set, std::vector<std::int32_t>{3});
      EXPECT_TRUE(window.progress_events.empty());
      EXPECT_EQ(window.folder, folder);
      EXPECT_EQ(folder_names(kBase), std::vector<Text>{});
      EXPECT_FALSE(read_key(kUninstallKey).has_value());
      EXPECT_FALSE(file_exists(desktop_link()));
      EXPECT_FALSE(read_value(kRunKey, "kelvaro").has_value());
      const auto texts = box_texts();
      ASSERT_EQ(texts.size(), boxes_before + 1);
      EXPECT_EQ(texts.back(), "安装失败：安装文件夹的名称含有本系统不能用于路径的字符。请换一个文件夹名称后重新安装。");
    }
  }
}

// A cleared folder box: the archive lands at the root of the current drive, the unpack refuses
// the empty destination, the user is told; the archive goes again with the quick install at
// once and otherwise with the window.
TEST_F(InstallSequence, AnEmptyFolderTextIsReportedAndItsArchiveRemoved) {
  const Text cwd = fresh_folder(kBase + "\\cwd");
  char before[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, before);
  SetCurrentDirectoryA(cwd.c_str());
  DeleteFileA("C:\\kelvaro.zip");
  for (bool quick : {true, false}) {
    SCOPED_TRACE(quick ? "quick install" : "install now");
    FakeMainWindow window("");
    size_t boxes_before = boxes.boxes().size();
    quick ? on_quick_install_clicked() : on_install_now_clicked();

    EXPECT_EQ(window.pages_set, std::vector<std::int32_t>{3});
    EXPECT_TRUE(std::find(window.progress_events.begin(), window.progress_events.end(), 100) ==
                window.progress_events.end());
    EXPECT_FALSE(read_key(kUninstallKey).has_value());
    auto shown = boxes.boxes();
    ASSERT_EQ(shown.size(), boxes_before + 1);
    EXPECT_TRUE(starts_with(shown.back().text, "安装失败：无法创建或写入安装文件夹。"));
    EXPECT_EQ(window.folder, "");
    EXPECT_EQ(file_exists("C:\\kelvaro.zip"), !quick);
    on_main_window_destroyed();
    EXPECT_FALSE(file_exists("C:\\kelvaro.zip"));
  }
  SetCurrentDirectoryA(before);
}

struct FailureCase {
  const char* cause;
  Text folder;
  std::function<void(const Text& folder)> prepare;  // may leave a handle open in `held`
  Text text;                                        // the box: this text, a line break, then
  Text named;                                       // the file it names
  // Another program opens the archive for itself once it has been written, before the unpack
  // opens it, as a virus scanner may.
  bool archive_taken_once_written = false;
};

// Each write failure is told by its own text naming the file concerned; the unpack ends without
// 100, so nothing is registered and the window stays on the progress page.
TEST_F(InstallSequence, EachWriteFailureIsToldByItsOwnTextAndNothingIsRegistered) {
  const Text held_folder = kBase + "\\held";
  const Text long_folder = kBase + "\\" + Text(245 - kBase.size() - 1, 'x');
  FileHandle held;
  const auto holding = [&](const Text& file, DWORD share) {
    return [&held, file, share](const Text& folder) {
      write_whole_file(folder + "\\" + file, "old");
      held.reset(CreateFileA((folder + "\\" + file).c_str(), GENERIC_READ, share, nullptr,
                             OPEN_EXISTING, 0, nullptr));
    };
  };
  const FailureCase cases[] = {
      {"Vantiro.exe in use", held_folder, holding("Vantiro.exe", 0),
       "安装失败：文件正在被其他程序使用，可能 Vantiro 正在运行。请关闭 Vantiro 后重新安装。",
       held_folder + "\\Vantiro.exe"},
      {"a read-only Vantiro.exe", held_folder,
       [](const Text& folder) {
         write_whole_file(folder + "\\Vantiro.exe", "old");
         SetFileAttributesA((folder + "\\Vantiro.exe").c_str(), FILE_ATTRIBUTE_READONLY);
       },
       "安装失败：没有写入文件的权限，文件可能是只读的。", held_folder + "\\Vantiro.exe"},
      {"the archive held as an unpack holds it", held_folder, holding("kelvaro.zip", FILE_SHARE_READ),
       "安装失败：安装包文件正在被其他程序使用，可能另一个安装程序正在运行。请关闭它后重新安装。",
       held_folder + "\\kelvaro.zip"},
      // 245 characters: the archive and the first entry fit under the limit, the second does not.
      {"a path over the limit", long_folder, nullptr,
       "安装失败：文件路径太长。请选择路径较短的安装文件夹后重新安装。",
       long_folder + "\\VantiroCore.dll"},
      {"the archive taken by another program once written", held_folder, nullptr,
       "安装失败：安装包文件正在被其他程序使用，可能另一个安装程序正在运行。请关闭它后重新安装。",
       held_folder + "\\kelvaro.zip", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cause);
    fresh_folder(kBase);
    if (c.prepare) {
      fresh_folder(c.folder);
      c.prepare(c.folder);
    }
    FakeMainWindow window(c.folder);
    if (c.archive_taken_once_written) {
      const Text archive = c.folder + "\\kelvaro.zip";
      window.on_folder_read = [&held, archive] {
        if (held || size_of(archive) != static_cast<std::int64_t>(embedded_archive().size)) return;
        held.reset(CreateFileA(archive.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
      };
    }
    const size_t boxes_before = boxes.boxes().size();
    on_install_now_clicked();

    EXPECT_EQ(window.pages_set, std::vector<std::int32_t>{3});
    EXPECT_TRUE(std::find(window.progress_events.begin(), window.progress_events.end(), 100) ==
                window.progress_events.end());
    EXPECT_FALSE(read_key(kUninstallKey).has_value());
    EXPECT_FALSE(file_exists(desktop_link()));
    EXPECT_FALSE(read_value(kRunKey, "kelvaro").has_value());
    if (c.archive_taken_once_written) {
      EXPECT_TRUE(held) << "the archive was never taken";
    }
    const auto texts = box_texts();
    ASSERT_EQ(texts.size(), boxes_before + 1);
    EXPECT_EQ(texts.back(), c.text + "\r\n" + c.named);
    held.reset();
    if (c.prepare) {
      // What was there before stays as it was.
      SetFileAttributesA((c.folder + "\\Vantiro.exe").c_str(), FILE_ATTRIBUTE_NORMAL);
      EXPECT_EQ(read_file(c.named), "old");
    }
  }
}

}  // namespace
