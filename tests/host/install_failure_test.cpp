// The error box's text for each reason an install can fail: what went wrong, and the file or
// folder it names.
#include <gtest/gtest.h>

#include "installer/install_failure.h"

namespace {

// These are paths shared by the cases; kArchive and kInner lie inside kFolder.
const Text kFolder = "C:\\Vantiro";
const Text kArchive = "C:\\Vantiro\\kelvaro.zip";
const Text kInner = "C:\\Vantiro\\data";
const Text kFile = "C:\\Vantiro\\Vantiro.exe";

// The expected texts are compared byte for byte with what install_failure_message returns.
const Text kArchiveInUse =
    "安装失败：安装包文件正在被其他程序使用，可能另一个安装程序正在运行。请关闭它后重新安装。";
const Text kArchiveNotReadable = "安装失败：没有读取安装包文件的权限。";
const Text kArchiveDamaged = "安装失败：安装包已损坏，请重新下载安装程序。";
const Text kFolderDenied = "安装失败：没有在此位置创建文件夹的权限。";
const Text kFolderNotWritable = "安装失败：无法创建或写入安装文件夹。";
const Text kFileDenied = "安装失败：没有写入文件的权限，文件可能是只读的。";
const Text kFileInUse = "安装失败：文件正在被其他程序使用，可能 Vantiro 正在运行。请关闭 Vantiro 后重新安装。";
const Text kFileNotWritable = "安装失败：无法写入安装文件夹中的文件。";
const Text kDiskFull = "安装失败：磁盘空间不足，无法写入文件。请释放磁盘空间后重新安装。";

// The box text puts the path on its own line after the message, separated by CRLF.
Text naming(const Text& text, const Text& path) { return text + "\r\n" + path; }

TEST(InstallFailureText, EachUnpackFailureSaysWhatWentWrongAndWhere) {
  struct Case {
    const char* what;
    UnzipFailure failure;
    Text box;
  };
  // kFolder is the install folder handed to unpack_failure, and a missing archive names it
  // although the failure's own path is empty. An archive unopenable for another reason, or one
  // that is not a zip, gives the damaged-package text with no path. An inner folder failing for
  // another reason gets the file text, not the folder one. The default failure gives an empty
  // text.
  const Case cases[] = {
      // The archive that was just written cannot be opened: someone holds it, or we may not read it.
      {"archive held once written", {UnzipCause::unreadable_archive, FileFault::in_use, kArchive},
       naming(kArchiveInUse, kArchive)},
      {"archive closed to us", {UnzipCause::unreadable_archive, FileFault::access_denied, kArchive},
       naming(kArchiveNotReadable, kArchive)},
      {"archive unopenable otherwise", {UnzipCause::unreadable_archive, FileFault::other, kArchive},
       kArchiveDamaged},
      // A folder that may not be created there is no read-only file.
      {"destination denied", {UnzipCause::destination, FileFault::access_denied, kFolder},
       naming(kFolderDenied, kFolder)},
      {"inner folder denied", {UnzipCause::cannot_make_folder, FileFault::access_denied, kInner},
       naming(kFolderDenied, kInner)},
      {"destination otherwise", {UnzipCause::destination, FileFault::other, kFolder},
       naming(kFolderNotWritable, kFolder)},
      {"inner folder otherwise", {UnzipCause::cannot_make_folder, FileFault::other, kInner},
       naming(kFileNotWritable, kInner)},
      {"inner folder on a full disk", {UnzipCause::cannot_make_folder, FileFault::disk_full, kInner},
       naming(kDiskFull, kInner)},
      // Files keep their texts.
      {"file denied", {UnzipCause::cannot_write, FileFault::access_denied, kFile}, naming(kFileDenied, kFile)},
      {"file in use", {UnzipCause::cannot_write, FileFault::in_use, kFile}, naming(kFileInUse, kFile)},
      {"file otherwise", {UnzipCause::cannot_write, FileFault::other, kFile}, naming(kFileNotWritable, kFile)},
      {"not a zip", {UnzipCause::not_a_zip, FileFault::none, Text()}, kArchiveDamaged},
      {"no archive", {UnzipCause::no_archive, FileFault::none, Text()}, naming(kFolderNotWritable, kFolder)},
      {"none", {}, Text()},
  };
  // Each failure goes through unpack_failure with kFolder before install_failure_message, and the
  // case's label marks which one failed.
  for (const auto& c : cases)
    EXPECT_EQ(install_failure_message(unpack_failure(c.failure, kFolder)), c.box) << c.what;
}

TEST(InstallFailureText, AnArchiveThatCannotBeWrittenNamesItOrItsFolder) {
  // When the archive itself cannot be written, a denied write uses the file text. Any other fault
  // names the install folder with the folder text instead of the archive.
  const std::pair<FileFault, Text> cases[] = {
      {FileFault::in_use, naming(kArchiveInUse, kArchive)},
      {FileFault::access_denied, naming(kFileDenied, kArchive)},
      {FileFault::disk_full, naming(kDiskFull, kArchive)},
      {FileFault::other, naming(kFolderNotWritable, kFolder)},
  };
  // The fault's enum value labels a failing case.
  for (const auto& [fault, box] : cases)
    EXPECT_EQ(install_failure_message(archive_write_failure(fault, kArchive, kFolder)), box)
        << static_cast<int>(fault);
}

}  // namespace
