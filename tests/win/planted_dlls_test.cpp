#include <windows.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/codepage.h"
#include "platform/runtime/handles.h"
#include "support/disk_checks.h"
#include "support/window_search.h"

namespace {

using test_support::class_name;
using test_support::exists;
using test_support::find_top_level;
using test_support::wait_for;
using test_support::window_text;

const std::string kPlanted = VANTIRO_TEST_PLANTED;

// Every DLL that a quick install and the launch load into the installer after its first
// instruction, except those that Windows always takes from the system (KnownDLLs). Each is
// planted beside the installer.
const char* const kPlantedDlls[] = {VANTIRO_TEST_PLANTED_DLLS};

// The installer's window and its controls, found from outside by their texts and classes.
HWND main_window(DWORD process) {
  return find_top_level(process, [](HWND w) { return IsWindowVisible(w) && class_name(w) == L"UIKIT.Window"; });
}

// A visible child with that text, or (text nullptr) any child of that class.
HWND find_child(HWND parent, const wchar_t* text, const wchar_t* cls = nullptr) {
  return test_support::find_child(parent, [&](HWND w) {
    return (text && IsWindowVisible(w) && window_text(w) == text) ||
           (cls && lstrcmpiW(class_name(w).c_str(), cls) == 0);
  });
}

// A left click on a skinned control: pressed and released inside it.
void click(HWND control) {
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
}

// Ends every running Vantiro.exe started from the folder.
void end_programs_in(const std::string& folder) {
  KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry)) {
    if (lstrcmpiA(entry.szExeFile, "Vantiro.exe") != 0) continue;
    KernelHandle process(OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID));
    char path[MAX_PATH] = {};
    DWORD n = MAX_PATH;
    if (process && QueryFullProcessImageNameA(process.get(), 0, path, &n) &&
        lstrcmpiA(std::string(path, n).substr(0, folder.size()).c_str(), folder.c_str()) == 0)
      TerminateProcess(process.get(), 0);
  }
}

// What a quick install leaves outside its folder: the uninstall entry, the autostart value and
// the links.
void remove_install_traces() {
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\kelvaro");
  RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", "kelvaro");
  char folder[MAX_PATH];
  if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, folder)))
    DeleteFileA((std::string(folder) + "\\Vantiro.lnk").c_str());
  if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_PROGRAMS, nullptr, 0, folder))) {
    DeleteFileA((std::string(folder) + "\\Vantiro\\Vantiro.lnk").c_str());
    RemoveDirectoryA((std::string(folder) + "\\Vantiro").c_str());
  }
}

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
    for (const char* dll : kPlantedDlls) {
      ASSERT_TRUE(CopyFileA((kPlanted + "/dlls/" + dll).c_str(), (folder_ + "\\" + dll).c_str(), FALSE)) << dll;
      DeleteFileA(marker(dll).c_str());
    }
    DeleteFileA((folder_ + "\\version.dll.called").c_str());
    // Wine takes its own built-in DLLs first unless told otherwise; with these overrides (which
    // Wine reads when a process starts, so this test is started with them and its programs
    // inherit them) a DLL in the program's folder wins, as on Windows.
    char overrides[256] = "";
    GetEnvironmentVariableA("WINEDLLOVERRIDES", overrides, sizeof overrides);
    ASSERT_NE(std::string(overrides).find("version,gdiplus"), std::string::npos) << overrides;
  }

  std::string marker(const char* dll) const { return folder_ + "\\" + dll + ".loaded"; }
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

  // Runs the installer placed in the folder through a whole quick install into a folder
  // inside it and then "立即体验", the way a user would: the window shows, the folder box gets
  // the folder, "快速安装" is clicked, the finished page comes, "立即体验" is clicked and the
  // installer ends. Every step that did not happen is reported.
  void install_and_launch(const char* program) {
    const std::string target = folder_ + "\\installed";
    std::string command = "\"" + folder_ + "\\" + program + "\"";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(), &si, &pi));
    KernelHandle process(pi.hProcess), thread(pi.hThread);
    struct Ending {
      HANDLE process;
      ~Ending() {
        if (WaitForSingleObject(process, 0) != WAIT_OBJECT_0) TerminateProcess(process, 0);
        WaitForSingleObject(process, 10000);
      }
    } ending{process.get()};

    HWND window = wait_for([&] { return main_window(pi.dwProcessId); }, 60);
    ASSERT_NE(window, nullptr) << program << " showed no window";
    HWND edit = wait_for([&] { return find_child(window, nullptr, L"Edit"); }, 10);
    ASSERT_NE(edit, nullptr);
    const std::wstring wide_target = wide_from_cp936(target);
    SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide_target.c_str()), SMTO_ABORTIFHUNG, 10000, nullptr);
    HWND quick = wait_for([&] { return find_child(window, L"快速安装"); }, 10);
    ASSERT_NE(quick, nullptr);
    click(quick);
    HWND launch = wait_for([&] { return find_child(window, L"立即体验"); }, 300);
    ASSERT_NE(launch, nullptr) << "the install did not reach the finished page";
    EXPECT_NE(GetFileAttributesA((target + "\\Vantiro.exe").c_str()), INVALID_FILE_ATTRIBUTES);
    click(launch);
    ASSERT_EQ(WaitForSingleObject(process.get(), 60000), WAIT_OBJECT_0) << "立即体验 did not end the installer";
    DWORD code = 1;
    GetExitCodeProcess(process.get(), &code);
    EXPECT_EQ(code, 0u);
    Sleep(2000);  // the started program's own DLLs are loaded from its folder, not this one
    end_programs_in(target);
    remove_install_traces();
  }

  // Every planted DLL that was loaded, but version.dll where Wine's own user32 takes it at
  // start-up (then its commands must not have been called).
  void expect_none_loaded() {
    EXPECT_FALSE(version_commands_called());
    for (const char* dll : kPlantedDlls) {
      if (std::string(dll) == "version.dll" && wine_user32_imports_version()) continue;
      EXPECT_FALSE(loaded(dll)) << dll << " was loaded from beside the installer";
    }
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
  for (const char* dll : kPlantedDlls) {
    EXPECT_EQ(run("plain_loader.exe", dll, 60), 0) << dll;
    EXPECT_TRUE(loaded(dll)) << dll;
  }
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

// A whole quick install and the launch, with every DLL of such a run planted beside the
// installer: none is loaded from there.
TEST_F(PlantedDlls, InstallerDoesNotLoadThem) {
  place(VANTIRO_TEST_SETUP, "VantiroSetup.exe");
  install_and_launch("VantiroSetup.exe");
  expect_none_loaded();
}

// The same on a Windows without SetDefaultDllDirectories (Vista, Windows 7 without update
// KB2533623), stood in for by a build whose look-up of that function fails: the installer
// still starts, installs and loads GDI+ and the DLLs it needs from the system folder only.
TEST_F(PlantedDlls, InstallerWithoutDefaultDllDirectoriesDoesNotLoadThem) {
  place(VANTIRO_TEST_SETUP_NO_DLL_DIRECTORIES, "VantiroSetup.exe");
  install_and_launch("VantiroSetup.exe");
  expect_none_loaded();
}

}  // namespace
