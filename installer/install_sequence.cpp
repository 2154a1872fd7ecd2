// "快速安装" and "立即安装": make sure the install folder exists, show the progress page, write
// the embedded archive into the folder and unpack it there. The progress handler finishes the
// install from inside the unpack call when it reports 100, which only a complete unpack does.
#include "installer/handlers.h"
#include "installer/install_failure.h"
#include "installer/install_folder.h"
#include "installer/payload/payload.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message_box.h"
#include "platform/zip/unzip_archive.h"
#include "ui/window_numbers.h"

namespace {

enum class ArchiveAfterwards { remove, keep };

void install(ArchiveAfterwards archive_afterwards) {
  make_install_folder_full();
  if (!path_exists(read_install_folder())) create_folder(read_install_folder());
  set_control_property(kMainWindow, ctl::xux, pages::current, -1, kProgressPage);

  // A failed install must never look finished: an archive that was not written whole is not
  // unpacked, and an unpack that does not end with 1 is reported. The window then stays on the
  // progress page until it is closed.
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
    failure.kind = InstallFailure::Kind::archive_damaged;
  }

  if (archive_afterwards == ArchiveAfterwards::remove) remove_file(temporary_archive_path());
  if (failure.kind != InstallFailure::Kind::none) show_error_box(install_failure_message(failure));
}

}  // namespace

void on_quick_install_clicked() { install(ArchiveAfterwards::remove); }

// The archive stays until "立即体验" or the closing of the window removes it.
void on_install_now_clicked() { install(ArchiveAfterwards::keep); }
