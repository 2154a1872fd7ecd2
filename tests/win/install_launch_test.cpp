// "立即体验" in a child process (the handler ends its process): the archive removed before the
// start, the installed program started as "folder/Vantiro.exe", quoted, the exit code 0. Also the
// destroyed handler's removal on the roads where it is the one that finds the file.
#include <gtest/gtest.h>

#include "fake_main_window.h"
#include "install_test_support.h"

using namespace install_test;

namespace {

const Text kBase = "C:\\vantiro-launch";

// Runs the launch driver with the folder box text; its exit code, or -1 when it hangs.
int click_launch(const Text& folder) {
  Text command = "\"" + program_folder() + "\\install_launch_driver.exe\" \"" + folder + "\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return -2;
  KernelHandle process(pi.hProcess), thread(pi.hThread);
  if (WaitForSingleObject(process.get(), 30000) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(process.get(), &code);
  return static_cast<int>(code);
}

// What a started marker program wrote, once it has written it; "" when nothing came in time.
std::string started_report(const Text& program, DWORD wait_ms) {
  for (DWORD waited = 0;; waited += 50) {
    std::string report = read_file(program + ".started");
    if (!report.empty() || waited >= wait_ms) return report;
    Sleep(50);
  }
}

class InstallLaunch : public ::testing::Test {
 protected:
  void TearDown() override { remove_tree(kBase); }
  Text marker() const { return program_folder() + "\\install_started_marker.exe"; }
};

// A folder under a path with spaces has C:\...\Program.exe-style shorter names planted for
// each space: an unquoted command line would start the first of them.
TEST_F(InstallLaunch, StartsTheInstalledProgramQuotedAndEndsWithZero) {
  for (const Text& folder : {kBase + "\\Apps\\Vantiro", kBase + "\\Program Files (x86)\\Vantiro",
                             kBase + "\\我的 文档\\维安提罗"}) {
    SCOPED_TRACE(folder);
    remove_tree(kBase);
    fresh_folder(folder);
    const Text exe = folder + "\\Vantiro.exe";
    copy_file(marker(), exe);
    // After "立即安装" the archive is still there; after "快速安装" it is already gone.
    const bool after_install_now = folder.find(' ') != Text::npos;
    if (after_install_now) write_whole_file(folder + "\\kelvaro.zip", "left by install now");
    std::vector<Text> planted;
    for (size_t space = folder.find(' '); space != Text::npos; space = folder.find(' ', space + 1)) {
      planted.push_back(folder.substr(0, space) + ".exe");
      copy_file(marker(), planted.back());
    }

    EXPECT_EQ(click_launch(folder), 0);
    std::string report = started_report(exe, 10000);
    // The command line joins the folder and the program with a forward slash, inside quotes.
    EXPECT_EQ(report, "\"" + folder + "/Vantiro.exe\"\nno archive");
    EXPECT_FALSE(file_exists(folder + "\\kelvaro.zip"));
    for (const Text& p : planted) EXPECT_EQ(started_report(p, 0), "") << p << " was started";
  }
}

// Nothing to start: nothing is shown and the installer still ends with 0.
TEST_F(InstallLaunch, AMissingProgramStillEndsWithZero) {
  const Text folder = fresh_folder(kBase + "\\empty");
  write_whole_file(folder + "\\kelvaro.zip", "x");
  EXPECT_EQ(click_launch(folder), 0);
  EXPECT_FALSE(file_exists(folder + "\\kelvaro.zip"));
}

// The destroyed handler removes the folder's archive whenever it is free, and leaves it when
// another handle holds it without delete sharing; a missing archive is harmless.
TEST_F(InstallLaunch, ClosingTheWindowRemovesAFreeArchive) {
  const Text folder = fresh_folder(kBase + "\\close");
  FakeMainWindow window(folder);

  on_main_window_destroyed();  // before any install: nothing there
  EXPECT_TRUE(folder_exists(folder));

  write_whole_file(folder + "\\kelvaro.zip", "x");
  {
    FileHandle held(CreateFileA((folder + "\\kelvaro.zip").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    on_main_window_destroyed();
    EXPECT_TRUE(file_exists(folder + "\\kelvaro.zip"));
  }
  on_main_window_destroyed();
  EXPECT_FALSE(file_exists(folder + "\\kelvaro.zip"));
}

}  // namespace
