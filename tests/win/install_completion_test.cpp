// The progress handler and its completion steps, driven through a stand-in window; what they
// write is read back from the registry, the link files and the disk.
#include <gtest/gtest.h>

#include "fake_main_window.h"
#include "install_test_support.h"

using namespace install_test;

namespace {

const Text kBase = "C:\\vantiro-completion";

class InstallCompletion : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    clear_install_state();
  }
  void TearDown() override {
    clear_install_state();
    remove_tree(kBase);
    CoUninitialize();
  }

  // An install folder holding the version-carrying stand-in as Vantiro.exe and a temporary
  // archive, as an unpack leaves it.
  Text prepared_folder(const Text& folder) {
    fresh_folder(folder);
    copy_file(program_folder() + "\\install_started_marker.exe", folder + "\\Vantiro.exe");
    write_whole_file(folder + "\\kelvaro.zip", "PK\x03\x04 archive");
    return folder;
  }
};

struct Ticks {
  int desktop, menu, autostart;
};

void set_ticks(FakeMainWindow& w, Ticks t) {
  w.ticks[ctl::创建图标] = t.desktop;
  w.ticks[ctl::开始菜单] = t.menu;
  w.ticks[ctl::开机启动] = t.autostart;
}

TEST_F(InstallCompletion, ValuesBelowHundredOnlyMoveTheBar) {
  Text folder = prepared_folder(kBase + "\\Vantiro");
  FakeMainWindow window(folder);
  window.page = 3;
  for (int v : {0, 14, 28, 42, 57, 71, 85, 99, -1, 101}) on_unzip_progress(v);

  EXPECT_EQ(window.positions_set, (std::vector<std::int32_t>{0, 14, 28, 42, 57, 71, 85, 99, -1, 101}));
  EXPECT_TRUE(window.pages_set.empty());
  EXPECT_EQ(window.page, 3);
  EXPECT_FALSE(read_key(kUninstallKey).has_value());
  EXPECT_FALSE(read_value(kRunKey, "kelvaro").has_value());
  EXPECT_FALSE(file_exists(desktop_link()));
  EXPECT_FALSE(folder_exists(programs_menu_folder()));
  EXPECT_TRUE(file_exists(folder + "\\kelvaro.zip"));
}

// The nine values exactly, with their types, for folders with spaces and Chinese names too:
// paths that Windows runs are quoted, the icon and the link targets are not.
TEST_F(InstallCompletion, HundredWritesTheUninstallEntryLinksAndAutostart) {
  for (const Text& folder : {kBase + "\\Vantiro", kBase + "\\Program Files (x86)\\Vantiro",
                             kBase + "\\应用 程序\\维安提罗"}) {
    SCOPED_TRACE(folder);
    clear_install_state();
    prepared_folder(folder);
    FakeMainWindow window(folder);
    window.page = 3;
    on_unzip_progress(100);

    const Text exe = folder + "\\Vantiro.exe";
    auto values = read_key(kUninstallKey);
    ASSERT_TRUE(values.has_value());
    std::map<std::string, std::pair<DWORD, std::string>> expected_texts{
        {"", {REG_SZ, std::string("", 1)}},
        {"DisplayIcon", {REG_SZ, exe + '\0'}},
        {"DisplayName", {REG_SZ, std::string("Vantiro") + '\0'}},
        {"DisplayVersion", {REG_SZ, std::string("2.10.3.45") + '\0'}},
        {"Publisher", {REG_SZ, std::string("Merrowby") + '\0'}},
        {"UninstallString", {REG_SZ, "\"" + folder + "\\Uninstall.exe\"" + '\0'}},
    };
    std::map<std::string, DWORD> expected_numbers{
        {"NoModify", 1},
        {"NoRepair", 1},
        {"EstimatedSize", static_cast<DWORD>((size_of(exe) + 512) / 1024)},
    };
    EXPECT_EQ(values->size(), 9u);
    for (const auto& [name, want] : expected_texts) {
      SCOPED_TRACE(name);
      ASSERT_EQ(values->count(name), 1u);
      EXPECT_EQ(values->at(name).type, want.first);
      EXPECT_EQ(values->at(name).data, want.second);
    }
    for (const auto& [name, want] : expected_numbers) {
      SCOPED_TRACE(name);
      ASSERT_EQ(values->count(name), 1u);
      EXPECT_EQ(values->at(name).type, static_cast<DWORD>(REG_DWORD));
      EXPECT_EQ(values->at(name).data.size(), 4u);
      EXPECT_EQ(values->at(name).dword(), want);
    }

    EXPECT_EQ(link_target(desktop_link()), std::optional<Text>(exe));
    EXPECT_EQ(link_target(programs_menu_link()), std::optional<Text>(exe));
    auto run = read_value(kRunKey, "kelvaro");
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(run->data, "\"" + exe + "\"" + '\0');

    EXPECT_EQ(window.positions_set, std::vector<std::int32_t>{100});
    EXPECT_EQ(window.pages_set, std::vector<std::int32_t>{4});
    // Nothing held the archive, so the completion's own removal took it.
    EXPECT_FALSE(file_exists(folder + "\\kelvaro.zip"));
  }
}

// Each option box governs its own step and nothing else; the entry and the page come always.
TEST_F(InstallCompletion, OnlyTickedOptionsAreCreated) {
  const Text folder = prepared_folder(kBase + "\\Vantiro");
  for (Ticks t : {Ticks{0, 0, 0}, Ticks{1, 0, 0}, Ticks{0, 1, 0}, Ticks{0, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << t.desktop << t.menu << t.autostart);
    clear_install_state();
    FakeMainWindow window(folder);
    set_ticks(window, t);
    on_unzip_progress(100);

    auto values = read_key(kUninstallKey);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->size(), 9u);
    EXPECT_EQ(file_exists(desktop_link()), t.desktop == 1);
    EXPECT_EQ(folder_exists(programs_menu_folder()), t.menu == 1);
    EXPECT_EQ(file_exists(programs_menu_link()), t.menu == 1);
    EXPECT_EQ(read_value(kRunKey, "kelvaro").has_value(), t.autostart == 1);
    EXPECT_EQ(window.pages_set, std::vector<std::int32_t>{4});
  }
}

TEST_F(InstallCompletion, EstimatedSizeIsKibibytesWithHalvesUp) {
  const Text folder = fresh_folder(kBase + "\\sizes");
  struct Case {
    std::int64_t bytes;  // -1: no Vantiro.exe at all
    DWORD kib;
  };
  for (Case c : {Case{2347008, 2292}, Case{1536, 2}, Case{1535, 1}, Case{512, 1}, Case{511, 0},
                 Case{0, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.bytes);
    clear_install_state();
    DeleteFileA((folder + "\\Vantiro.exe").c_str());
    if (c.bytes >= 0) write_whole_file(folder + "\\Vantiro.exe", std::string(static_cast<size_t>(c.bytes), 'v'));
    FakeMainWindow window(folder);
    set_ticks(window, {0, 0, 0});
    on_unzip_progress(100);

    auto size = read_value(kUninstallKey, "EstimatedSize");
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(size->dword(), c.kib);
    // No version resource (or no file): an empty version text, still written.
    auto version = read_value(kUninstallKey, "DisplayVersion");
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(version->data, std::string("", 1));
  }
}

// Inside the last progress event the zip component still holds the archive open for reading
// only: the completion's removal fails and the file stays, while every other step goes on.
TEST_F(InstallCompletion, ArchiveHeldOpenByTheUnpackStays) {
  const Text folder = prepared_folder(kBase + "\\Vantiro");
  FileHandle held(CreateFileA((folder + "\\kelvaro.zip").c_str(), GENERIC_READ, FILE_SHARE_READ,
                              nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held);
  FakeMainWindow window(folder);
  on_unzip_progress(100);
  EXPECT_TRUE(file_exists(folder + "\\kelvaro.zip"));
  EXPECT_EQ(window.pages_set, std::vector<std::int32_t>{4});
  EXPECT_TRUE(read_value(kUninstallKey, "UninstallString").has_value());
  held.reset();
  EXPECT_TRUE(file_exists(folder + "\\kelvaro.zip"));
}

// An earlier install's links, programs-menu folder and values are overwritten by a second one
// into another folder.
TEST_F(InstallCompletion, ASecondInstallReplacesTheFirst) {
  const Text first = prepared_folder(kBase + "\\first");
  const Text second = prepared_folder(kBase + "\\second");
  {
    FakeMainWindow window(first);
    on_unzip_progress(100);
  }
  FakeMainWindow window(second);
  on_unzip_progress(100);
  const Text exe = second + "\\Vantiro.exe";
  EXPECT_EQ(link_target(desktop_link()), std::optional<Text>(exe));
  EXPECT_EQ(link_target(programs_menu_link()), std::optional<Text>(exe));
  EXPECT_EQ(read_value(kUninstallKey, "DisplayIcon")->text(), exe);
  EXPECT_EQ(read_value(kRunKey, "kelvaro")->text(), "\"" + exe + "\"");
  EXPECT_EQ(read_key(kUninstallKey)->size(), 9u);
}

}  // namespace
