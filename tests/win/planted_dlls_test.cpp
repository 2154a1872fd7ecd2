#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/handles.h"

namespace {

const std::string kPlanted = VANTIRO_TEST_PLANTED;

// Wine's own user32 imports version.dll (Windows' does not), so under Wine every program that
// uses user32 loads a planted version.dll at start-up, before any code of its own runs. There
// the check is that its commands never reach the planted copy.
bool wine_user32_imports_version() {
  return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

class PlantedDlls : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "vantiro-planted-" + std::to_string(GetCurrentProcessId()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    for (const char* dll : {"version.dll", "gdiplus.dll"}) {
      ASSERT_TRUE(CopyFileA((kPlanted + "/dlls/" + dll).c_str(), (folder_ + "\\" + dll).c_str(), FALSE));
      DeleteFileA(marker(dll).c_str());
    }
    DeleteFileA((folder_ + "\\version.dll.called").c_str());
    // Wine takes its own built-in DLLs first unless told otherwise; with these overrides (which
    // Wine reads when a process starts, so this test is started with them and its programs
    // inherit them) a DLL in the program's folder wins, as on Windows.
    char overrides[256] = "";
    GetEnvironmentVariableA("WINEDLLOVERRIDES", overrides, sizeof overrides);
    ASSERT_NE(std::string(overrides).find("version,gdiplus=n,b"), std::string::npos) << overrides;
  }

  std::string marker(const char* dll) const { return folder_ + "\\" + dll + ".loaded"; }
  bool exists(const std::string& path) const { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
  bool loaded(const char* dll) const { return exists(marker(dll)); }
  // The planted version.dll's GetFileVersionInfoSizeA, GetFileVersionInfoA or VerQueryValueA ran.
  bool version_commands_called() const { return exists(folder_ + "\\version.dll.called"); }

  void place(const std::string& from, const char* name) {
    ASSERT_TRUE(CopyFileA(from.c_str(), (folder_ + "\\" + name).c_str(), FALSE)) << from;
  }

  // Runs a program placed in the folder, with the folder as its current folder. A program that
  // is still running after `seconds` (a window waiting for the user) is ended; the exit code
  // is returned, or -2 when it had to be ended.
  long run(const char* program, const std::string& args, int seconds) {
    std::string command = "\"" + folder_ + "\\" + program + "\"" + (args.empty() ? "" : " " + args);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(), &si, &pi)) {
      ADD_FAILURE() << "cannot start " << command << ": error " << GetLastError();
      return -3;
    }
    KernelHandle process(pi.hProcess), thread(pi.hThread);
    if (WaitForSingleObject(process.get(), seconds * 1000) != WAIT_OBJECT_0) {
      TerminateProcess(process.get(), 0);
      WaitForSingleObject(process.get(), 10000);
      return -2;
    }
    DWORD code = 0;
    GetExitCodeProcess(process.get(), &code);
    return static_cast<long>(code);
  }

  std::string folder_;
};

// The control: from the same folder, with the same overrides, the plain search order does take
// the planted DLLs, so the checks below can fail.
TEST_F(PlantedDlls, PlainLoadLibraryTakesThem) {
  place(kPlanted + "/plain_loader.exe", "plain_loader.exe");
  EXPECT_EQ(run("plain_loader.exe", "version.dll GetFileVersionInfoSizeA", 60), 0);
  EXPECT_TRUE(loaded("version.dll"));
  EXPECT_TRUE(version_commands_called());
  EXPECT_EQ(run("plain_loader.exe", "gdiplus.dll", 60), 0);
  EXPECT_TRUE(loaded("gdiplus.dll"));
}

TEST_F(PlantedDlls, VersionCommandsDoNotLoadThem) {
  place(kPlanted + "/version_probe.exe", "version_probe.exe");
  // A planted version.dll without the commands would end the probe with the error box; the
  // time limit catches that too.
  EXPECT_EQ(run("version_probe.exe", "", 60), 0);
  EXPECT_FALSE(version_commands_called());
  EXPECT_FALSE(loaded("gdiplus.dll"));
  if (!wine_user32_imports_version()) {
    EXPECT_FALSE(loaded("version.dll"));
  }
}

TEST_F(PlantedDlls, InstallerDoesNotLoadThem) {
  place(VANTIRO_TEST_SETUP, "VantiroSetup.exe");
  // The installer shows its window and waits; it is ended after it has had time to start.
  long code = run("VantiroSetup.exe", "", 20);
  EXPECT_NE(code, -3);
  EXPECT_FALSE(version_commands_called());
  EXPECT_FALSE(loaded("gdiplus.dll"));
  if (!wine_user32_imports_version()) {
    EXPECT_FALSE(loaded("version.dll"));
  }
}

}  // namespace
