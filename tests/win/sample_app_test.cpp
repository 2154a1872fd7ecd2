/*
 * Runs the built sample program and its uninstaller as separate processes and checks what they
 * leave on disk and in the registry. Each test starts a process with start, finds a window by
 * process and title where one must be driven, and reads the exit code through wait_for_exit. The
 * Uninstall fixture lays out an install by hand: copied program files, registry values, a desktop
 * link and a program group, plus one file and one Run value that must survive. Its TearDown
 * removes all of it, whatever the uninstaller did.
 */
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/handles.h"
#include "support/disk_checks.h"
#include "support/window_search.h"

namespace {

using test_support::exists;

// Placing the macro after an empty wide literal makes the whole path a wide string.
const std::wstring kAppFiles = L"" VANTIRO_TEST_APP_FILES;
const wchar_t* const kFiles[] = {L"Vantiro.db",     L"VantiroCore.dll", L"Uninstall.exe", L"VantiroUpdate.exe",
                                 L"VantiroNet.dll", L"Vantiro.exe",     L"VantiroRes.dll"};
// The uninstall entry sits under WOW6432Node, the view in which 32-bit programs see the Uninstall
// key.
const wchar_t kUninstallKey[] = L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\kelvaro";
const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

std::wstring shell_folder(int csidl) {
  wchar_t path[MAX_PATH];
  // Gives an empty text when the shell cannot name the folder.
  return SUCCEEDED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)) ? path : L"";
}

void touch(const std::wstring& path) {
  // Creates an empty file without sharing; a failing ASSERT here returns only from touch, not from
  // the SetUp that calls it.
  FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  ASSERT_TRUE(file) << "cannot create file, error " << GetLastError();
}

struct Started {
  KernelHandle process, thread;
  DWORD id = 0;
};

// The command line is copied because CreateProcessW may write to it. On failure the handles stay
// empty and the id stays 0, which callers detect through process.
Started start(const std::wstring& command) {
  std::wstring line = command;
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  Started s;
  if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    s.process.reset(pi.hProcess);
    s.thread.reset(pi.hThread);
    s.id = pi.dwProcessId;
  }
  return s;
}

// A process still running after ms milliseconds is killed with code 99 and 99 is returned, so a
// hang fails the exit-code check instead of blocking the run.
DWORD wait_for_exit(const Started& s, DWORD ms) {
  if (WaitForSingleObject(s.process.get(), ms) != WAIT_OBJECT_0) {
    TerminateProcess(s.process.get(), 99);
    return 99;
  }
  DWORD code = 0;
  GetExitCodeProcess(s.process.get(), &code);
  return code;
}

// A top-level window of the process with that title, waited for.
HWND wait_for_window(DWORD process, const wchar_t* title, int seconds) {
  using namespace test_support;
  auto titled = [&](HWND w) { return window_text(w) == title; };
  return wait_for([&] { return find_top_level(process, titled); }, seconds);
}

TEST(SampleApp, VantiroShowsItsWindowAndClosesCleanly) {
  Started app = start(L"\"" + kAppFiles + L"/Vantiro.exe\"");
  ASSERT_TRUE(app.process);
  HWND window = wait_for_window(app.id, L"Vantiro", 60);
  ASSERT_NE(window, nullptr);
  wchar_t class_name[64];
  GetClassNameW(window, class_name, 64);
  EXPECT_EQ(std::wstring(class_name), L"VantiroMainWindow");
  // The close is requested as a user would request it, through WM_CLOSE, and only exit code 0
  // counts as a clean end.
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(wait_for_exit(app, 30000), 0u);
}

// An install as the installer leaves it, in a folder whose name has a space; the uninstaller
// must take away exactly what the install wrote.
class Uninstall : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps concurrent runs from sharing one install folder.
    folder_ = std::wstring(temp) + L"Vantiro uninstall " + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
    for (const wchar_t* f : kFiles)
      ASSERT_TRUE(CopyFileW((kAppFiles + L"/" + f).c_str(), (folder_ + L"\\" + f).c_str(), FALSE)) << f;
    // The uninstaller is expected to remove kelvaro.zip but keep the notes file, which no install
    // writes.
    touch(folder_ + L"\\kelvaro.zip");
    touch(folder_ + L"\\notes of the user.txt");

    RegKey key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, nullptr, 0, KEY_WRITE, nullptr, key.receive(), nullptr),
              ERROR_SUCCESS);
    std::wstring name = L"Vantiro";
    RegSetValueExW(key.get(), L"DisplayName", 0, REG_SZ, reinterpret_cast<const BYTE*>(name.c_str()),
                   static_cast<DWORD>((name.size() + 1) * 2));
    RegKey run;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, nullptr, 0, KEY_WRITE, nullptr, run.receive(), nullptr),
              ERROR_SUCCESS);
    std::wstring exe = L"\"" + folder_ + L"\\Vantiro.exe\"";
    // Both values hold the same command line, and only kelvaro is expected to go, so the
    // uninstaller must pick the value by name, not by what it holds.
    for (const wchar_t* value : {L"kelvaro", L"vantiro_test_other"})
      RegSetValueExW(run.get(), value, 0, REG_SZ, reinterpret_cast<const BYTE*>(exe.c_str()),
                     static_cast<DWORD>((exe.size() + 1) * 2));

    desktop_link_ = shell_folder(CSIDL_DESKTOPDIRECTORY) + L"\\Vantiro.lnk";
    group_ = shell_folder(CSIDL_PROGRAMS) + L"\\Vantiro";
    touch(desktop_link_);
    CreateDirectoryW(group_.c_str(), nullptr);
    touch(group_ + L"\\Vantiro.lnk");
  }

  // Every step ignores failure, so cleanup works whether the uninstaller removed everything, part
  // of it or nothing.
  void TearDown() override {
    RegKey run;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_SET_VALUE, run.receive()) == ERROR_SUCCESS) {
      RegDeleteValueW(run.get(), L"vantiro_test_other");
      RegDeleteValueW(run.get(), L"kelvaro");
    }
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kUninstallKey);
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, kUninstallKey);
    DeleteFileW(desktop_link_.c_str());
    DeleteFileW((group_ + L"\\Vantiro.lnk").c_str());
    RemoveDirectoryW(group_.c_str());
    for (const wchar_t* f : kFiles) DeleteFileW((folder_ + L"\\" + f).c_str());
    DeleteFileW((folder_ + L"\\kelvaro.zip").c_str());
    DeleteFileW((folder_ + L"\\notes of the user.txt").c_str());
    RemoveDirectoryW(folder_.c_str());
  }

  bool key_exists(const wchar_t* path) {
    RegKey key;
    return RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, key.receive()) == ERROR_SUCCESS;
  }
  bool run_value_exists(const wchar_t* name) {
    RegKey run;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_READ, run.receive()) != ERROR_SUCCESS) return false;
    return RegQueryValueExW(run.get(), name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  }
  std::wstring pending_renames() {
    RegKey session;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Session Manager", 0, KEY_READ,
                      session.receive()) != ERROR_SUCCESS)
      return {};
    DWORD size = 0;
    if (RegQueryValueExW(session.get(), L"PendingFileRenameOperations", nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
      return {};
    // The size is in bytes; half of it is the number of characters, plus one zeroed character to
    // spare.
    std::vector<wchar_t> data(size / 2 + 1);
    RegQueryValueExW(session.get(), L"PendingFileRenameOperations", nullptr, nullptr,
                     reinterpret_cast<BYTE*>(data.data()), &size);
    std::wstring all;
    // Each zero in the multi-string becomes '|', so an entry with an empty destination (a deletion
    // at restart) shows as its path followed by "||".
    for (std::size_t i = 0; i < size / 2; ++i) all += data[i] ? data[i] : L'|';
    return all;
  }

  std::wstring folder_, desktop_link_, group_;
};

TEST_F(Uninstall, SilentRemovesWhatTheInstallWrote) {
  Started un = start(L"\"" + folder_ + L"\\Uninstall.exe\" /S");
  ASSERT_TRUE(un.process);
  // With /S the uninstaller is expected to run without any question and end with code 0.
  EXPECT_EQ(wait_for_exit(un, 60000), 0u);

  for (const wchar_t* f : kFiles) {
    // The running uninstaller cannot delete itself, so it is looked for among the restart entries
    // below instead.
    if (std::wstring(f) == L"Uninstall.exe") continue;
    EXPECT_FALSE(exists(folder_ + L"\\" + f)) << f;
  }
  EXPECT_FALSE(exists(folder_ + L"\\kelvaro.zip"));
  EXPECT_TRUE(exists(folder_ + L"\\notes of the user.txt")) << "a file the install did not write stays";
  EXPECT_FALSE(key_exists(kUninstallKey));
  EXPECT_FALSE(run_value_exists(L"kelvaro"));
  EXPECT_TRUE(run_value_exists(L"vantiro_test_other"));
  EXPECT_FALSE(exists(desktop_link_));
  EXPECT_FALSE(exists(group_));
  // The running uninstaller and then its folder go at the next restart.
  std::wstring pending = pending_renames();
  EXPECT_NE(pending.find(folder_ + L"\\Uninstall.exe||"), std::wstring::npos) << pending;
  EXPECT_NE(pending.find(folder_ + L"||"), std::wstring::npos) << pending;
}

TEST_F(Uninstall, AnsweringNoChangesNothing) {
  Started un = start(L"\"" + folder_ + L"\\Uninstall.exe\"");
  ASSERT_TRUE(un.process);
  // Without /S a question box appears first, found by its exact title.
  HWND box = wait_for_window(un.id, L"卸载 Vantiro", 60);
  ASSERT_NE(box, nullptr);
  // WM_COMMAND with IDNO acts like pressing the box's No button; the uninstaller is then expected
  // to exit with code 2, leaving everything in place.
  PostMessageW(box, WM_COMMAND, IDNO, 0);
  EXPECT_EQ(wait_for_exit(un, 30000), 2u);
  for (const wchar_t* f : kFiles) EXPECT_TRUE(exists(folder_ + L"\\" + f)) << f;
  EXPECT_TRUE(key_exists(kUninstallKey));
  EXPECT_TRUE(run_value_exists(L"kelvaro"));
  EXPECT_TRUE(exists(desktop_link_));
  EXPECT_TRUE(exists(group_ + L"\\Vantiro.lnk"));
}

}  // namespace
