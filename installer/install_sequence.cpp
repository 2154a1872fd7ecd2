// "快速安装" and "立即安装": make sure the install folder exists, show the progress page, write
// the embedded archive into the folder and unpack it there. The progress handler finishes the
// install from inside the unpack call when it reports 100, which only a complete unpack does.
// A failed install must never look finished: an archive that was not written whole is not
// unpacked, an unpack that does not end with 1 is reported, and the window then stays on the
// progress page until it is closed.
#include "installer/handlers.h"
#include "installer/install_failure.h"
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

using Kind = InstallFailure::Kind;

// The steps' helpers, after the sequence.
// Whether the folder box holds characters that code page 936 cannot keep: its text then names a
// folder the user never typed.
bool folder_name_lost_characters();
void make_install_folder_full();

enum class ArchiveAfterwards { remove, keep };

void install(ArchiveAfterwards archive_afterwards) {
  // Nothing is created, written or registered under a name the user did not type.
  if (folder_name_lost_characters()) {
    set_control_property(kMainWindow, ctl::xux, pages::current, -1, kProgressPage);
    show_error_box(install_failure_message({Kind::folder_name_unusable, Text()}));
    return;
  }
  make_install_folder_full();
  if (!path_exists(read_install_folder())) create_folder(read_install_folder());
  set_control_property(kMainWindow, ctl::xux, pages::current, -1, kProgressPage);

  InstallFailure failure;
  FileFault archive_fault = FileFault::none;
  UnzipFailure unzip_failure;
  if (!save_bytes_to_file(temporary_archive_path(), embedded_archive(), &archive_fault)) {
    failure = archive_write_failure(archive_fault, temporary_archive_path(), read_install_folder());
  } else if (unzip_archive(kMainWindow, ctl::ZIP压缩1, temporary_archive_path(),
                           read_install_folder(), &unzip_failure) != 1) {
    failure = unpack_failure(unzip_failure, read_install_folder());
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

bool folder_name_lost_characters() {
  return get_control_property(kMainWindow, ctl::编辑框1, edit::characters_lost, -1).to_int() == 1;
}

// A folder text that is not a full path (is_full_path) is made full against the current folder
// and written back into the folder box, so that every later step, and everything registered,
// names the same place. A full text stays exactly as typed, and so do an empty one and a bare
// drive: every path is built as folder + "\name", so its files go to the drive's root.
void make_install_folder_full() {
  const Text folder = read_install_folder();
  if (folder.empty() || is_bare_drive(folder) || is_full_path(folder)) return;
  // Where Windows cannot make the text full, nothing can be written there either, so the
  // install fails before anything is registered.
  const Text full = full_path_of(folder);
  if (!full.empty()) set_control_property(kMainWindow, ctl::编辑框1, edit::content, -1, full);
}

}  // namespace
