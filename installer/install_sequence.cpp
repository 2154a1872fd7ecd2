// "快速安装" and "立即安装": make sure the install folder exists, show the progress page, write
// the embedded archive into the folder and unpack it there. The progress handler finishes the
// install from inside the unpack call when it reports 100, which only a complete unpack does.
// A failed install must never look finished: an archive that was not written whole is not
// unpacked, an unpack that does not end with 1 is reported, and the window then stays on the
// progress page until it is closed.
#include "installer/handlers.h"
#include "installer/install_folder.h"
#include "installer/payload/payload.h"
#include "installer/version_rules.h"
#include "platform/runtime/file_fault.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message_box.h"
#include "platform/zip/zip_control.h"
#include "platform/zip/unzip_failure.h"
#include "ui/window_numbers.h"

namespace {

// What the user is told when an install fails: what went wrong, and the file or folder it
// concerns.
struct InstallFailure {
  enum class Kind {
    none,
    folder_not_writable,  // the folder cannot be created, or the archive not written into it
    archive_damaged,      // the embedded archive does not unpack
    disk_full,
    path_too_long,
    archive_in_use,       // another program holds the temporary archive (a second installer)
    file_in_use,          // another program holds an application file (Vantiro running)
    access_denied,        // a read-only file, or no right to write it
    file_not_writable,    // an application file cannot be written for another reason
  };
  Kind kind = Kind::none;
  Text path;  // the file or folder the box names; empty where it names none
};
using Kind = InstallFailure::Kind;

// The steps' helpers, after the sequence.
void make_install_folder_full();
// The archive could not be written to the temporary archive path, for the reason given.
InstallFailure archive_write_failure(FileFault fault);
// The unpack did not end with 1.
InstallFailure unpack_failure(const UnzipFailure& failure);
// The text of the error box.
Text install_failure_message(const InstallFailure& failure);

enum class ArchiveAfterwards { remove, keep };

void install(ArchiveAfterwards archive_afterwards) {
  make_install_folder_full();
  if (!path_exists(read_install_folder())) create_folder(read_install_folder());
  set_control_property(kMainWindow, ctl::xux, pages::current, -1, kProgressPage);

  InstallFailure failure;
  FileFault archive_fault = FileFault::none;
  UnzipFailure unzip_failure;
  if (!save_bytes_to_file(temporary_archive_path(), embedded_archive(), &archive_fault)) {
    failure = archive_write_failure(archive_fault);
  } else if (unzip_archive(kMainWindow, ctl::ZIP压缩1, temporary_archive_path(),
                           read_install_folder(), &unzip_failure) != 1) {
    failure = unpack_failure(unzip_failure);
  } else if (get_control_property(kMainWindow, ctl::xux, pages::current, -1).to_int() != kFinishedPage) {
    // The unpack ended well but never reported 100: an archive without entries.
    failure.kind = Kind::archive_damaged;
  }

  if (archive_afterwards == ArchiveAfterwards::remove) remove_file(temporary_archive_path());
  if (failure.kind != Kind::none) show_error_box(install_failure_message(failure));
}

}  // namespace

void on_quick_install_clicked() { install(ArchiveAfterwards::remove); }

// The archive stays until "立即体验" or the closing of the window removes it.
void on_install_now_clicked() { install(ArchiveAfterwards::keep); }

namespace {

// The failure for what the system said about path; a reason without a text of its own gives
// `otherwise` about the otherwise path.
InstallFailure failure_of(FileFault fault, const Text& path, Kind in_use, Kind otherwise,
                          const Text& otherwise_path) {
  switch (fault) {
    case FileFault::disk_full: return {Kind::disk_full, path};
    case FileFault::path_too_long: return {Kind::path_too_long, path};
    case FileFault::in_use: return {in_use, path};
    case FileFault::access_denied: return {Kind::access_denied, path};
    case FileFault::none:
    case FileFault::other: break;
  }
  return {otherwise, otherwise_path};
}

InstallFailure archive_write_failure(FileFault fault) {
  return failure_of(fault, temporary_archive_path(), Kind::archive_in_use,
                    Kind::folder_not_writable, read_install_folder());
}

InstallFailure unpack_failure(const UnzipFailure& failure) {
  switch (failure.cause) {
    case UnzipCause::none: return {};
    case UnzipCause::no_archive: return {Kind::folder_not_writable, read_install_folder()};
    case UnzipCause::destination:
      return failure_of(failure.fault, failure.path, Kind::file_in_use, Kind::folder_not_writable,
                        read_install_folder());
    case UnzipCause::cannot_write:
      return failure_of(failure.fault, failure.path, Kind::file_in_use, Kind::file_not_writable,
                        failure.path);
    case UnzipCause::not_a_zip:
    case UnzipCause::damaged_entry: break;
  }
  return {Kind::archive_damaged, Text()};
}

Text install_failure_message(const InstallFailure& failure) {
  const char* text = "";
  switch (failure.kind) {
    case Kind::none: return Text();
    case Kind::folder_not_writable: text = "安装失败：无法创建或写入安装文件夹。"; break;
    case Kind::archive_damaged: text = "安装失败：安装包已损坏，请重新下载安装程序。"; break;
    case Kind::disk_full: text = "安装失败：磁盘空间不足，无法写入文件。请释放磁盘空间后重新安装。"; break;
    case Kind::path_too_long: text = "安装失败：文件路径太长。请选择路径较短的安装文件夹后重新安装。"; break;
    case Kind::archive_in_use:
      text = "安装失败：安装包文件正在被其他程序使用，可能另一个安装程序正在运行。请关闭它后重新安装。";
      break;
    case Kind::file_in_use:
      text = "安装失败：文件正在被其他程序使用，可能 Vantiro 正在运行。请关闭 Vantiro 后重新安装。";
      break;
    case Kind::access_denied: text = "安装失败：没有写入文件的权限，文件可能是只读的。"; break;
    case Kind::file_not_writable: text = "安装失败：无法写入安装文件夹中的文件。"; break;
  }
  return failure.path.empty() ? Text(text) : join_texts({text, "\r\n", failure.path});
}

// A folder text that is not a full path (is_full_path) is made full against the current folder
// and written back into the folder box, so that every later step, and everything registered,
// names the same place. A full text stays exactly as typed, and an empty one stays empty.
void make_install_folder_full() {
  const Text folder = read_install_folder();
  if (folder.empty() || is_full_path(folder)) return;
  // Where Windows cannot make the text full, nothing can be written there either, so the
  // install fails before anything is registered.
  const Text full = full_path_of(folder);
  if (!full.empty()) set_control_property(kMainWindow, ctl::编辑框1, edit::content, -1, full);
}

}  // namespace
