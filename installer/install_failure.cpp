#include "installer/install_failure.h"

#include "installer/install_folder.h"

InstallFailure install_failure_of(UnzipFailure unzip_failure) {
  switch (unzip_failure) {
    case UnzipFailure::no_archive:
    case UnzipFailure::destination: return InstallFailure::folder_not_writable;
    case UnzipFailure::cannot_write: return InstallFailure::file_in_use;
    case UnzipFailure::none:
    case UnzipFailure::not_a_zip:
    case UnzipFailure::damaged_entry: break;
  }
  return InstallFailure::archive_damaged;
}

Text install_failure_message(InstallFailure failure) {
  switch (failure) {
    case InstallFailure::none: return Text();
    case InstallFailure::folder_not_writable:
      return join_texts({"安装失败：无法创建或写入安装文件夹。\r\n", read_install_folder()});
    case InstallFailure::archive_damaged:
      return "安装失败：安装包已损坏，请重新下载安装程序。";
    case InstallFailure::file_in_use:
      return join_texts({"安装失败：无法写入安装文件夹中的文件，文件可能正在使用中。"
                         "请关闭 Vantiro 后重新安装。\r\n",
                         read_install_folder()});
  }
  return Text();
}
