// Special folders and shell links under Wine, in the sandboxed prefix.
#include <gtest/gtest.h>
#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include <cstring>

#include "platform/runtime/codepage.h"
#include "platform/runtime/handles.h"
#include "platform/shell/shell.h"
#include "support/disk_checks.h"
#include "support/scratch_folder.h"

namespace {

using namespace test_support;

// Keeps OLE initialized on the creating thread for the object's lifetime, which the shell link
// objects below need.
class ComThread {
 public:
  ComThread() { OleInitialize(nullptr); }
  ~ComThread() { OleUninitialize(); }
};

// Gives an empty text for an unset variable, since the buffer starts zeroed.
Text environment(const char* name) {
  char value[MAX_PATH] = {};
  GetEnvironmentVariableA(name, value, MAX_PATH);
  return value;
}

TEST(ShellFolder, GivesTheUsersFoldersEndingInABackslash) {
  const Text profile = environment("USERPROFILE");
  const Text appdata = environment("APPDATA");
  ASSERT_FALSE(profile.empty());
  // Numbers 1, 3 and 6 are expected to give Documents, Desktop and the Start Menu programs folder,
  // each ending in a backslash.
  EXPECT_EQ(shell_folder(1), profile + "\\Documents\\");
  EXPECT_EQ(shell_folder(3), profile + "\\Desktop\\");
  EXPECT_EQ(shell_folder(6), appdata + "\\Microsoft\\Windows\\Start Menu\\Programs\\");
  for (int n : {1, 3, 6}) EXPECT_TRUE(folder_exists(shell_folder(n))) << n;
  // The sandbox: none of them leads back into the Linux home through a Z: path.
  for (int n : {1, 3, 6}) EXPECT_EQ(shell_folder(n).rfind("C:\\", 0), 0u) << shell_folder(n);
}

TEST(ShellFolder, UnknownNumbersGiveNothing) {
  // Numbers next to the known ones, far from them and negative are all expected to give an empty
  // text.
  for (int n : {0, 2, 4, 5, 7, -1, 1000}) EXPECT_EQ(shell_folder(n), "") << n;
}

// Points the user's documents folder at a missing folder for the test's length. It changes
// the prefix for everyone, so it runs as a test of its own, alone (tests/win/shell.cmake).
class MissingDocumentsFolder {
 public:
  MissingDocumentsFolder() {
    // The key is opened once with query and set rights and kept open, so the destructor can
    // restore the value through the same handle.
    RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, key_.receive());
    DWORD size = sizeof old_;
    had_value_ = RegQueryValueExA(key_.get(), "Personal", nullptr, &type_,
                                  reinterpret_cast<BYTE*>(old_), &size) == ERROR_SUCCESS;
    // The value is saved with its type first so the destructor can write it back unchanged; sizeof
    // kMissing includes the terminating zero.
    RegSetValueExA(key_.get(), "Personal", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(kMissing),
                   sizeof kMissing);
  }
  ~MissingDocumentsFolder() {
    RemoveDirectoryA(kMissing);  // only there when a faulty shell_folder made it
    // Without a saved value, the override is deleted rather than kept, leaving the key as it was
    // found.
    if (had_value_)
      RegSetValueExA(key_.get(), "Personal", 0, type_, reinterpret_cast<const BYTE*>(old_),
                     static_cast<DWORD>(strlen(old_) + 1));
    else
      RegDeleteValueA(key_.get(), "Personal");
  }
  // Public so the test can check that the folder it names was never made.
  static constexpr char kMissing[] = "C:\\vantiro-missing-documents";

 private:
  static constexpr char kKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
  RegKey key_;
  bool had_value_ = false;
  DWORD type_ = REG_EXPAND_SZ;
  char old_[MAX_PATH * 2] = {};
};

TEST(ShellFolderAlone, MissingFolderIsNotCreated) {
  {
    // The override lasts only for this inner block, so the check after the block sees the restored
    // documents folder.
    MissingDocumentsFolder missing;
    EXPECT_EQ(shell_folder(1), "");
    EXPECT_FALSE(exists(MissingDocumentsFolder::kMissing));
  }
  EXPECT_EQ(shell_folder(1), environment("USERPROFILE") + "\\Documents\\");
}

// What a saved link holds, read back through the shell.
struct LinkContent {
  Text path, description, arguments, working_folder, icon;
};

LinkContent read_link(const Text& file) {
  LinkContent c;
  ComPtr<IShellLinkA> link;
  ComPtr<IPersistFile> persist;
  // Any failure to create, query or load gives "<unreadable>" as the path, so every path
  // comparison in the tests then fails visibly.
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              link.receive_void())) ||
      FAILED(link->QueryInterface(IID_IPersistFile, persist.receive_void())) ||
      FAILED(persist->Load(wide_from_cp936(file).c_str(), STGM_READ))) {
    c.path = "<unreadable>";
    return c;
  }
  char buf[1024];
  // Each buffer is cleared first so that a getter that fails or stores nothing yields an empty
  // text instead of the previous field.
  buf[0] = 0;
  // SLGP_RAWPATH returns the path as stored, without expanding environment variables, so it can be
  // compared with target_ as given.
  link->GetPath(buf, sizeof buf, nullptr, SLGP_RAWPATH);
  c.path = buf;
  buf[0] = 0;
  link->GetDescription(buf, sizeof buf);
  c.description = buf;
  buf[0] = 0;
  link->GetArguments(buf, sizeof buf);
  c.arguments = buf;
  buf[0] = 0;
  link->GetWorkingDirectory(buf, sizeof buf);
  c.working_folder = buf;
  int icon_index = 0;
  buf[0] = 0;
  link->GetIconLocation(buf, sizeof buf, &icon_index);
  c.icon = buf;
  return c;
}

class ShellLink : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = work_ / "Vantiro.exe";
    other_ = work_ / "Uninstall.exe";
    // Small files beginning "MZ" give the links targets that exist.
    ASSERT_TRUE(write_whole_file(target_, "MZ"));
    ASSERT_TRUE(write_whole_file(other_, "MZ"));
  }
  // com_ is declared before work_, so OLE is started before the folder is made and stopped only
  // after the folder is destroyed.
  ComThread com_;
  TestFolder work_{"lnk"};
  Text target_, other_;
};

TEST_F(ShellLink, NameWithoutDotGetsLnkEvenInAFolderWithADot) {
  struct Case {
    const char* folder;  // made inside the work folder
    const char* given;
    const char* saved;
  };
  // A name without a dot gets ".lnk" even when its folder's name has one, so "app.v1\\Vantiro" is
  // saved as "app.v1\\Vantiro.lnk", while "my.link" keeps its own extension.
  const Case cases[] = {
      {"", "Vantiro", "Vantiro.lnk"},
      {"app.v1", "app.v1\\Vantiro", "app.v1\\Vantiro.lnk"},
      {"a.b.c", "a.b.c\\x", "a.b.c\\x.lnk"},
      {"", "Vantiro.lnk", "Vantiro.lnk"},
      {"", "my.link", "my.link"},
      {"程序.组", "程序.组\\快捷方式", "程序.组\\快捷方式.lnk"},
  };
  for (const auto& c : cases) {
    if (*c.folder) CreateDirectoryA((work_ / c.folder).c_str(), nullptr);
    EXPECT_TRUE(make_shell_link(work_ / c.given, target_)) << c.given;
    EXPECT_TRUE(exists(work_ / c.saved)) << c.saved;
    EXPECT_EQ(read_link(work_ / c.saved).path, target_) << c.saved;
    // When the name was extended, no file may also appear under the name as given.
    if (Text(c.saved) != c.given) {
      EXPECT_FALSE(exists(work_ / c.given)) << c.given;
    }
  }
  // The Chinese name is stored as those characters, not as some other code page's reading.
  const std::wstring wide = wide_from_cp936(work_.path()) +
                            L"\\\u7A0B\u5E8F.\u7EC4\\\u5FEB\u6377\u65B9\u5F0F.lnk";
  // The wide path spells the same Chinese names by code point, so finding it shows that the
  // characters arrived as intended.
  EXPECT_NE(GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ShellLink, HoldsTargetAndShowCommandAndOnlyTheFieldsGiven) {
  ASSERT_TRUE(make_shell_link(work_ / "plain", target_));
  const LinkContent plain = read_link(work_ / "plain.lnk");
  EXPECT_EQ(plain.path, target_);
  // The show command as stored (Wine's GetShowCmd reads anything but 3 and 7 back as 1).
  EXPECT_EQ(read_whole_file(work_ / "plain.lnk").substr(0x3C, 4), std::string("\x05\0\0\0", 4));
  EXPECT_EQ(plain.description, "");
  EXPECT_EQ(plain.arguments, "");
  EXPECT_EQ(plain.working_folder, "");
  EXPECT_EQ(plain.icon, "");

  // Description, arguments and working folder are given here; no icon is, so the icon is expected
  // to stay empty.
  ASSERT_TRUE(make_shell_link(work_ / "full", target_, Text("维护程序"), Text("/quiet /x"),
                              work_.path()));
  const LinkContent full = read_link(work_ / "full.lnk");
  EXPECT_EQ(full.path, target_);
  EXPECT_EQ(full.description, "维护程序");
  EXPECT_EQ(full.arguments, "/quiet /x");
  EXPECT_EQ(full.working_folder, work_.path());
  EXPECT_EQ(full.icon, "");
}

TEST_F(ShellLink, ReplacesAnExistingLink) {
  ASSERT_TRUE(make_shell_link(work_ / "Vantiro", target_, Text("first")));
  // The second call gives no description, so an empty description afterwards shows that the old
  // link was replaced, not merged.
  ASSERT_TRUE(make_shell_link(work_ / "Vantiro", other_));
  const LinkContent c = read_link(work_ / "Vantiro.lnk");
  EXPECT_EQ(c.path, other_);
  EXPECT_EQ(c.description, "");
  // A file that is no link at all is replaced too.
  ASSERT_TRUE(write_whole_file(work_ / "junk.lnk", std::string(5000, 'j')));
  ASSERT_TRUE(make_shell_link(work_ / "junk", target_));
  EXPECT_EQ(read_link(work_ / "junk.lnk").path, target_);
}

TEST_F(ShellLink, FailsWhereNoFileCanBeSaved) {
  EXPECT_FALSE(make_shell_link(work_ / "no such folder\\Vantiro", target_));
  EXPECT_FALSE(exists(work_ / "no such folder"));
  // The final path must fit in 260 bytes.
  const Text long_name(300, 'n');
  // The work folder plus 300 characters plus ".lnk" is far past 260 bytes.
  EXPECT_FALSE(make_shell_link(work_ / long_name, target_));
}

}  // namespace
