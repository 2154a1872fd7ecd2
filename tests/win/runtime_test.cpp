#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/runtime/codepage.h"
#include "platform/runtime/files.h"
#include "platform/runtime/handles.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/process.h"
#include "platform/runtime/registry.h"

namespace {

// A fresh scratch folder in the prefix's temp folder, removed with its files afterwards.
class Scratch {
 public:
  Scratch() {
    char tmp[MAX_PATH];
    GetTempPathA(MAX_PATH, tmp);
    path_ = Text(tmp) + "vantiro-rt-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(counter_++);
    CreateDirectoryA(path_.c_str(), nullptr);
  }
  ~Scratch() {
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((path_ + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        Text name = fd.cFileName;
        if (name == "." || name == "..") continue;
        Text full = path_ + "\\" + name;
        SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveDirectoryA(full.c_str());
        else DeleteFileA(full.c_str());
      } while (FindNextFileA(h, &fd));
      FindClose(h);
    }
    RemoveDirectoryA(path_.c_str());
  }
  const Text& path() const { return path_; }
  Text file(const Text& name) const { return path_ + "\\" + name; }

 private:
  static inline int counter_ = 0;
  Text path_;
};

Bytes read_all(const Text& path) {
  FileHandle f(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  Bytes b;
  if (!f) return b;
  b.resize(GetFileSize(f.get(), nullptr));
  DWORD n = 0;
  if (!b.empty()) ReadFile(f.get(), b.data(), static_cast<DWORD>(b.size()), &n, nullptr);
  return b;
}

TEST(RuntimeTest, AnsiCodePageIs936) {
  EXPECT_EQ(GetACP(), 936u);
  EXPECT_EQ(wide_from_cp936("安装"), L"安装");
  EXPECT_EQ(cp936_from_wide(L"淺\\"), "淺\\");
}

TEST(RuntimeTest, PathExistsCreateFolderAndLength) {
  Scratch s;
  EXPECT_TRUE(path_exists(s.path()));
  EXPECT_FALSE(path_exists(s.file("none")));
  EXPECT_EQ(file_length(s.file("none")), -1);
  EXPECT_EQ(file_length(s.path()), -1);  // a folder has no length

  EXPECT_TRUE(create_folder(s.file("Vantiro.exe")));
  EXPECT_TRUE(path_exists(s.file("Vantiro.exe")));  // a folder of that name counts
  EXPECT_FALSE(create_folder(s.file("Vantiro.exe")));  // exists already
  EXPECT_FALSE(create_folder(s.file("a\\b")));  // one level only
  EXPECT_FALSE(path_exists(s.file("a")));
  RemoveDirectoryA(s.file("Vantiro.exe").c_str());

  // Chinese names reach Windows as code page 936 bytes.
  EXPECT_TRUE(create_folder(s.file("安装目录")));
  EXPECT_NE(GetFileAttributesW((wide_from_cp936(s.path()) + L"\\安装目录").c_str()), INVALID_FILE_ATTRIBUTES);
  RemoveDirectoryA(s.file("安装目录").c_str());
}

TEST(RuntimeTest, SaveBytesCreatesReplacesAndRefusesAnEmptyPath) {
  Scratch s;
  const std::uint8_t first[] = {1, 2, 3, 4, 5, 6};
  const std::uint8_t second[] = {9, 8};
  Text f = s.file("kelvaro.zip");
  ASSERT_TRUE(save_bytes_to_file(f, BytesView{first, sizeof first}));
  EXPECT_EQ(read_all(f), Bytes(first, first + 6));
  EXPECT_EQ(file_length(f), 6);
  ASSERT_TRUE(save_bytes_to_file(f, BytesView{second, sizeof second}));
  EXPECT_EQ(read_all(f), Bytes(second, second + 2));  // emptied, not overwritten in place
  // Normal attributes: nothing read-only, hidden or system.
  EXPECT_EQ(GetFileAttributesA(f.c_str()) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), 0u);

  EXPECT_FALSE(save_bytes_to_file("", BytesView{first, sizeof first}));
  EXPECT_FALSE(save_bytes_to_file(s.file("missing\\kelvaro.zip"), BytesView{first, sizeof first}));
}

TEST(RuntimeTest, WhileSavingTheFileIsSharedWithNobody) {
  Scratch s;
  Text f = s.file("held.bin");
  // Held open by someone else for reading: create-always must fail, not write under them.
  const std::uint8_t b[] = {1};
  ASSERT_TRUE(save_bytes_to_file(f, BytesView{b, 1}));
  FileHandle other(CreateFileA(f.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(other);
  EXPECT_FALSE(save_bytes_to_file(f, BytesView{b, 1}));
}

TEST(RuntimeTest, RemoveFileFailsWhileOpenWithoutDeleteSharing) {
  Scratch s;
  Text f = s.file("kelvaro.zip");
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

// Reads a value back through the registry API.
struct RegRead {
  DWORD type = REG_NONE;
  Bytes data;
  bool found = false;
};
RegRead read_value(const Text& key, const Text& name) {
  RegRead r;
  RegKey k;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, k.receive()) != ERROR_SUCCESS) return r;
  DWORD size = 0;
  if (RegQueryValueExA(k.get(), name.c_str(), nullptr, &r.type, nullptr, &size) != ERROR_SUCCESS) return r;
  r.data.resize(size);
  RegQueryValueExA(k.get(), name.c_str(), nullptr, &r.type, r.data.data(), &size);
  r.found = true;
  return r;
}

DWORD dword_of(const RegRead& r) {
  DWORD d = 0;
  if (r.data.size() == 4) memcpy(&d, r.data.data(), 4);
  return d;
}

TEST(RuntimeTest, RegistryValuesByPath) {
  const Text base = "Software\\VantiroTest\\Runtime" + std::to_string(GetCurrentProcessId());
  const Text key = base + "\\Deep\\kelvaro";
  // The default value through a path ending in a backslash; the key is created with its parents.
  ASSERT_TRUE(set_registry_value(4, key + "\\", ""));
  RegRead def = read_value(key, "");
  ASSERT_TRUE(def.found);
  EXPECT_EQ(def.type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(def.data, Bytes{0});  // one zero byte

  ASSERT_TRUE(set_registry_value(4, key + "\\DisplayName", "Vantiro 安装"));
  RegRead name = read_value(key, "DisplayName");
  EXPECT_EQ(name.type, static_cast<DWORD>(REG_SZ));
  Text want = "Vantiro 安装";
  Bytes want_bytes(want.begin(), want.end());
  want_bytes.push_back(0);
  EXPECT_EQ(name.data, want_bytes);

  ASSERT_TRUE(set_registry_value(4, key + "\\NoModify", 1));
  RegRead i = read_value(key, "NoModify");
  EXPECT_EQ(i.type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(dword_of(i), 1u);

  struct Case { double v; DWORD want; };
  for (Case c : {Case{2292.0, 2292}, Case{2.9, 2}, Case{-0.0, 0}, Case{-2.9, static_cast<DWORD>(-2)}}) {
    ASSERT_TRUE(set_registry_value(4, key + "\\EstimatedSize", c.v));
    RegRead d = read_value(key, "EstimatedSize");
    EXPECT_EQ(d.type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(dword_of(d), c.want) << c.v;
  }

  // An existing value is overwritten; an unknown root writes nothing.
  ASSERT_TRUE(set_registry_value(4, key + "\\DisplayName", "Other"));
  EXPECT_EQ(read_value(key, "DisplayName").data.size(), 6u);
  EXPECT_FALSE(set_registry_value(9, key + "\\X", "x"));

  RegDeleteTreeA(HKEY_LOCAL_MACHINE, base.c_str());
}

TEST(RuntimeTest, ProgramFolderAndName) {
  Text folder = installer_folder();
  Text name = installer_file_name();
  EXPECT_EQ(name, "runtime_test.exe");
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '\\');
  char module[MAX_PATH];
  GetModuleFileNameA(nullptr, module, MAX_PATH);
  EXPECT_EQ(folder + "\\" + name, Text(module));
}

Text child_path() { return installer_folder() + "\\runtime_child.exe"; }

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
  Scratch s;
  EXPECT_FALSE(start_program(s.file("missing.exe"), false));
  EXPECT_FALSE(start_program("", false));

  Text marker = s.file("started.txt");
  ASSERT_TRUE(start_program("\"" + child_path() + "\" mark \"" + marker + "\"", true));
  EXPECT_TRUE(path_exists(marker));
}

TEST(RuntimeTest, QuitProgramEndsWithTheCodeAndRaisesNoEvent) {
  Scratch s;
  Text marker = s.file("event.txt");
  EXPECT_EQ(run_and_wait("\"" + child_path() + "\" quit \"" + marker + "\""), 7u);
  EXPECT_FALSE(path_exists(marker));
}

TEST(RuntimeTest, StartUpMakesTheProgramFolderCurrent) {
  Scratch s;
  // Run the child from a folder other than its own and read back where it stands.
  Text out = s.file("cwd.txt");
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
  ASSERT_TRUE(CreateProcessA(nullptr, c.data(), nullptr, nullptr, TRUE, 0, nullptr, s.path().c_str(), &si, &pi));
  KernelHandle p(pi.hProcess), t(pi.hThread);
  WaitForSingleObject(p.get(), 60000);
  f.reset();
  Bytes b = read_all(out);
  EXPECT_EQ(Text(b.begin(), b.end()), installer_folder());
}

}  // namespace
