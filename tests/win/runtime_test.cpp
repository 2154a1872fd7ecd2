/*
 * Checks the run time's Windows helpers: code page 936 conversion, file and folder checks, saving
 * and removing files, registry writes by path, the program's own folder and name, and starting and
 * ending processes. Results are checked through the Windows API directly rather than through the
 * helpers under test. The process-ending cases run runtime_child.exe from this program's folder
 * and read its exit code, its marker file or its redirected output.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/runtime/codepage.h"
#include "platform/runtime/files.h"
#include "platform/runtime/handles.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/process.h"
#include "platform/runtime/registry.h"
#include "support/registry_read.h"
#include "support/scratch_folder.h"

namespace {

using test_support::read_value;
using test_support::TestFolder;

// Gives an empty result both for a file that cannot be opened and for an empty one; ReadFile is
// skipped for size zero, and the count actually read is not checked.
Bytes read_all(const Text& path) {
  FileHandle f(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  Bytes b;
  if (!f) return b;
  b.resize(GetFileSize(f.get(), nullptr));
  DWORD n = 0;
  if (!b.empty()) ReadFile(f.get(), b.data(), static_cast<DWORD>(b.size()), &n, nullptr);
  return b;
}

// The narrow literals must be compiled as code page 936 bytes, the encoding GetACP reports, for
// both round trips to compare equal.
TEST(RuntimeTest, AnsiCodePageIs936) {
  EXPECT_EQ(GetACP(), 936u);
  EXPECT_EQ(wide_from_cp936("安装"), L"安装");
  EXPECT_EQ(cp936_from_wide(L"淺\\"), "淺\\");
}

TEST(RuntimeTest, PathExistsCreateFolderAndLength) {
  TestFolder s{"rt"};
  EXPECT_TRUE(path_exists(s.path()));
  EXPECT_FALSE(path_exists(s / "none"));
  EXPECT_EQ(file_length(s / "none"), -1);
  EXPECT_EQ(file_length(s.path()), -1);  // a folder has no length

  EXPECT_TRUE(create_folder(s / "Vantiro.exe"));
  EXPECT_TRUE(path_exists(s / "Vantiro.exe"));  // a folder of that name counts
  EXPECT_FALSE(create_folder(s / "Vantiro.exe"));  // exists already
  EXPECT_FALSE(create_folder(s / "a\\b"));  // one level only
  EXPECT_FALSE(path_exists(s / "a"));
  RemoveDirectoryA((s / "Vantiro.exe").c_str());

  // Chinese names reach Windows as code page 936 bytes.
  EXPECT_TRUE(create_folder(s / "安装目录"));
  // The Chinese part is given as a wide literal here, so a wrong conversion inside create_folder
  // would leave this name missing.
  EXPECT_NE(GetFileAttributesW((wide_from_cp936(s.path()) + L"\\安装目录").c_str()), INVALID_FILE_ATTRIBUTES);
  RemoveDirectoryA((s / "安装目录").c_str());
}

TEST(RuntimeTest, SaveBytesCreatesReplacesAndRefusesAnEmptyPath) {
  TestFolder s{"rt"};
  const std::uint8_t first[] = {1, 2, 3, 4, 5, 6};
  const std::uint8_t second[] = {9, 8};
  Text f = s / "kelvaro.zip";
  ASSERT_TRUE(save_bytes_to_file(f, BytesView{first, sizeof first}));
  EXPECT_EQ(read_all(f), Bytes(first, first + 6));
  EXPECT_EQ(file_length(f), 6);
  ASSERT_TRUE(save_bytes_to_file(f, BytesView{second, sizeof second}));
  // If the second save wrote over the first in place, the file would read 9, 8, 3, 4, 5, 6 instead
  // of 9, 8.
  EXPECT_EQ(read_all(f), Bytes(second, second + 2));  // emptied, not overwritten in place
  // Normal attributes: nothing read-only, hidden or system.
  EXPECT_EQ(GetFileAttributesA(f.c_str()) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), 0u);

  EXPECT_FALSE(save_bytes_to_file("", BytesView{first, sizeof first}));
  EXPECT_FALSE(save_bytes_to_file(s / "missing\\kelvaro.zip", BytesView{first, sizeof first}));
}

TEST(RuntimeTest, WhileSavingTheFileIsSharedWithNobody) {
  TestFolder s{"rt"};
  Text f = s / "held.bin";
  // Held open by someone else for reading: create-always must fail, not write under them.
  const std::uint8_t b[] = {1};
  ASSERT_TRUE(save_bytes_to_file(f, BytesView{b, 1}));
  // Opening for reading with only read sharing denies write access to everyone else, which is what
  // makes the second save fail.
  FileHandle other(CreateFileA(f.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(other);
  EXPECT_FALSE(save_bytes_to_file(f, BytesView{b, 1}));
}

TEST(RuntimeTest, RemoveFileFailsWhileOpenWithoutDeleteSharing) {
  TestFolder s{"rt"};
  Text f = s / "kelvaro.zip";
  const std::uint8_t b[] = {1, 2};
  ASSERT_TRUE(save_bytes_to_file(f, BytesView{b, 2}));
  {
    FileHandle held(CreateFileA(f.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    EXPECT_FALSE(remove_file(f));
    EXPECT_TRUE(path_exists(f));
  }
  EXPECT_TRUE(remove_file(f));
  EXPECT_FALSE(path_exists(f));
  EXPECT_FALSE(remove_file(f));  // already gone: fails quietly
}


TEST(RuntimeTest, RegistryValuesByPath) {
  // The process id keeps runs from sharing a key, and the cleanup deletes the whole base tree from
  // HKEY_LOCAL_MACHINE.
  const Text base = "Software\\VantiroTest\\Runtime" + std::to_string(GetCurrentProcessId());
  const Text key = base + "\\Deep\\kelvaro";
  // The default value through a path ending in a backslash; the key is created with its parents.
  ASSERT_TRUE(set_registry_value(4, key + "\\", ""));
  auto def = read_value(key.c_str(), "");
  ASSERT_TRUE(def);
  EXPECT_EQ(def->type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(def->bytes(), Bytes{0});  // one zero byte

  ASSERT_TRUE(set_registry_value(4, key + "\\DisplayName", "Vantiro 安装"));
  auto name = read_value(key.c_str(), "DisplayName");
  EXPECT_EQ(name->type, static_cast<DWORD>(REG_SZ));
  Text want = "Vantiro 安装";
  // The expected bytes are the literal's code page 936 bytes plus a terminating zero: 7 for
  // "Vantiro", 1 for the space, 2 for each Chinese character and 1 zero, 13 in all.
  Bytes want_bytes(want.begin(), want.end());
  want_bytes.push_back(0);
  EXPECT_EQ(name->bytes(), want_bytes);

  ASSERT_TRUE(set_registry_value(4, key + "\\NoModify", 1));
  auto i = read_value(key.c_str(), "NoModify");
  EXPECT_EQ(i->type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(i->dword(), 1u);

  struct Case { double v; DWORD want; };
  // A double becomes a DWORD by truncating toward zero: 2.9 gives 2, -0.0 gives 0, and -2.9 gives
  // -2, which reads back as 4294967294.
  for (Case c : {Case{2292.0, 2292}, Case{2.9, 2}, Case{-0.0, 0}, Case{-2.9, static_cast<DWORD>(-2)}}) {
    ASSERT_TRUE(set_registry_value(4, key + "\\EstimatedSize", c.v));
    auto d = read_value(key.c_str(), "EstimatedSize");
    EXPECT_EQ(d->type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(d->dword(), c.want) << c.v;
  }

  // An existing value is overwritten; an unknown root writes nothing.
  ASSERT_TRUE(set_registry_value(4, key + "\\DisplayName", "Other"));
  // "Other" is 5 bytes plus its zero, so 6 shows the old 13-byte value was replaced as a whole.
  EXPECT_EQ(read_value(key.c_str(), "DisplayName")->data.size(), 6u);
  EXPECT_FALSE(set_registry_value(9, key + "\\X", "x"));

  RegDeleteTreeA(HKEY_LOCAL_MACHINE, base.c_str());
}

TEST(RuntimeTest, ProgramFolderAndName) {
  Text folder = installer_folder();
  Text name = installer_file_name();
  EXPECT_EQ(name, "runtime_test.exe");
  ASSERT_FALSE(folder.empty());
  // With no trailing backslash on the folder, joining it to the name with one backslash must
  // reproduce GetModuleFileNameA's full path.
  EXPECT_NE(folder.back(), '\\');
  char module[MAX_PATH];
  GetModuleFileNameA(nullptr, module, MAX_PATH);
  EXPECT_EQ(folder + "\\" + name, Text(module));
}

Text child_path() { return installer_folder() + "\\runtime_child.exe"; }

// Returns 0xFFFF when the process cannot be created, a code none of the child's modes returns.
// After 60 seconds the wait gives up, and a child still running then reports STILL_ACTIVE (259).
DWORD run_and_wait(const Text& command_line) {
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  std::vector<char> cmd(command_line.begin(), command_line.end());
  cmd.push_back(0);
  if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return 0xFFFF;
  KernelHandle p(pi.hProcess), t(pi.hThread);
  WaitForSingleObject(p.get(), 60000);
  DWORD code = 0;
  GetExitCodeProcess(p.get(), &code);
  return code;
}

TEST(RuntimeTest, StartProgram) {
  TestFolder s{"rt"};
  EXPECT_FALSE(start_program(s / "missing.exe", false));
  EXPECT_FALSE(start_program("", false));

  Text marker = s / "started.txt";
  // The marker is checked as soon as the call returns, so this relies on true making start_program
  // return only after the child has finished.
  ASSERT_TRUE(start_program("\"" + child_path() + "\" mark \"" + marker + "\"", true));
  EXPECT_TRUE(path_exists(marker));
}

TEST(RuntimeTest, QuitProgramEndsWithTheCodeAndRaisesNoEvent) {
  TestFolder s{"rt"};
  Text marker = s / "event.txt";
  // Code 7 shows quit_program passed its code on; the missing marker shows the event raised after
  // stop_all_events reached no window.
  EXPECT_EQ(run_and_wait("\"" + child_path() + "\" quit \"" + marker + "\""), 7u);
  EXPECT_FALSE(path_exists(marker));
}

TEST(RuntimeTest, StartUpMakesTheProgramFolderCurrent) {
  TestFolder s{"rt"};
  // Run the child from a folder other than its own and read back where it stands.
  Text out = s / "cwd.txt";
  // The handle is inheritable and CreateProcessA is called with inheritance on, so the child's
  // standard output writes into cwd.txt.
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  FileHandle f(CreateFileA(out.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS, 0, nullptr));
  ASSERT_TRUE(f);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = f.get();
  PROCESS_INFORMATION pi{};
  Text cmd = "\"" + child_path() + "\" cwd";
  std::vector<char> c(cmd.begin(), cmd.end());
  c.push_back(0);
  // The child starts in the scratch folder, so output equal to installer_folder shows that
  // runtime_start changed the current folder.
  ASSERT_TRUE(CreateProcessA(nullptr, c.data(), nullptr, nullptr, TRUE, 0, nullptr, s.path().c_str(), &si, &pi));
  KernelHandle p(pi.hProcess), t(pi.hThread);
  WaitForSingleObject(p.get(), 60000);
  // This handle has write access, which read_all's read-only sharing would not allow, so it is
  // closed before reading.
  f.reset();
  Bytes b = read_all(out);
  EXPECT_EQ(Text(b.begin(), b.end()), installer_folder());
}

}  // namespace
