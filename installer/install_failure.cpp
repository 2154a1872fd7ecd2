/*
 * Turns the fault a file command reports, or the cause an unpack reports, into an InstallFailure
 * of kind and path, and turns that into the error box text. failure_of handles the reasons shared
 * by every step. A Refused table picks what in-use and access-denied mean for that step, and what
 * any other reason means and which path it names.
 */
#include "installer/install_failure.h"

namespace {

using Kind = InstallFailure::Kind;

// What each reason means for the thing that was refused.
struct Refused {
  Kind in_use;
  Kind access_denied;
  Kind otherwise;  // a reason without a text of its own
};
// When writing the archive, a reason without its own text names the install folder, not the
// archive.
constexpr Refused kArchiveWrite{Kind::archive_in_use, Kind::access_denied, Kind::folder_not_writable};
// When reading the archive back, a reason without its own text counts as a damaged archive.
constexpr Refused kArchiveRead{Kind::archive_in_use, Kind::archive_not_readable, Kind::archive_damaged};
constexpr Refused kFolder{Kind::file_in_use, Kind::folder_access_denied, Kind::folder_not_writable};
// Unlike kFolder, a reason without its own text while making an inner folder counts as an
// unwritable file.
constexpr Refused kInnerFolder{Kind::file_in_use, Kind::folder_access_denied, Kind::file_not_writable};
constexpr Refused kFile{Kind::file_in_use, Kind::access_denied, Kind::file_not_writable};

// The failure for what the system said about path; a reason without a text of its own gives
// refused.otherwise about otherwise_path.
InstallFailure failure_of(FileFault fault, const Text& path, const Refused& refused,
                          const Text& otherwise_path) {
  switch (fault) {
    case FileFault::disk_full: return {Kind::disk_full, path};
    case FileFault::path_too_long: return {Kind::path_too_long, path};
    case FileFault::in_use: return {refused.in_use, path};
    case FileFault::access_denied: return {refused.access_denied, path};
    case FileFault::none:
    case FileFault::other: break;
  }
  // FileFault::none also lands here, so it yields refused.otherwise rather than Kind::none:
  // archive_write_failure(FileFault::none, ...) gives folder_not_writable naming the folder.
  return {refused.otherwise, otherwise_path};
}

}  // namespace

InstallFailure archive_write_failure(FileFault fault, const Text& archive_path, const Text& folder) {
  return failure_of(fault, archive_path, kArchiveWrite, folder);
}

InstallFailure unpack_failure(const UnzipFailure& failure, const Text& folder) {
  switch (failure.cause) {
    // Kind::none makes install_failure_message return an empty text.
    case UnzipCause::none: return {};
    case UnzipCause::no_archive: return {Kind::folder_not_writable, folder};
    case UnzipCause::unreadable_archive:
      // A damaged archive names no file: the user cannot mend it, only download it again.
      return failure_of(failure.fault, failure.path, kArchiveRead, Text());
    case UnzipCause::destination: return failure_of(failure.fault, failure.path, kFolder, folder);
    case UnzipCause::cannot_make_folder:
      return failure_of(failure.fault, failure.path, kInnerFolder, failure.path);
    // For example, cannot_write with in_use gives file_in_use naming the file that was being
    // written.
    case UnzipCause::cannot_write: return failure_of(failure.fault, failure.path, kFile, failure.path);
    case UnzipCause::not_a_zip:
    case UnzipCause::damaged_entry: break;
  }
  // Reached for not_a_zip, damaged_entry and any cause value outside the listed ones.
  return {Kind::archive_damaged, Text()};
}

Text install_failure_message(const InstallFailure& failure) {
  const char* text = "";
  switch (failure.kind) {
    case Kind::none: return Text();
    case Kind::folder_not_writable: text = "安装失败：无法创建或写入安装文件夹。"; break;
    case Kind::folder_access_denied: text = "安装失败：没有在此位置创建文件夹的权限。"; break;
    case Kind::folder_name_unusable:
      text = "安装失败：安装文件夹的名称含有本系统不能用于路径的字符。请换一个文件夹名称后重新安装。";
      break;
    case Kind::archive_damaged: text = "安装失败：安装包已损坏，请重新下载安装程序。"; break;
    case Kind::archive_in_use:
      text = "安装失败：安装包文件正在被其他程序使用，可能另一个安装程序正在运行。请关闭它后重新安装。";
      break;
    case Kind::archive_not_readable: text = "安装失败：没有读取安装包文件的权限。"; break;
    case Kind::disk_full: text = "安装失败：磁盘空间不足，无法写入文件。请释放磁盘空间后重新安装。"; break;
    case Kind::path_too_long: text = "安装失败：文件路径太长。请选择路径较短的安装文件夹后重新安装。"; break;
    case Kind::file_in_use:
      text = "安装失败：文件正在被其他程序使用，可能 Vantiro 正在运行。请关闭 Vantiro 后重新安装。";
      break;
    case Kind::access_denied: text = "安装失败：没有写入文件的权限，文件可能是只读的。"; break;
    case Kind::file_not_writable: text = "安装失败：无法写入安装文件夹中的文件。"; break;
  }
  // The path, when there is one, goes on its own line under the text.
  return failure.path.empty() ? Text(text) : join_texts({text, "\r\n", failure.path});
}
