// The progress event of ZIP压缩1, raised from inside the unpack call: it moves the bar for every
// value and, at 100 (every entry unpacked), completes the install: registers the application for
// uninstall, creates the chosen links and autostart value and shows the finished page.
#include "installer/handlers.h"
#include "installer/install_folder.h"
#include "installer/version_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/registry.h"
#include "platform/shell/shell.h"
#include "ui/window_numbers.h"

namespace {

constexpr int kLocalMachine = 4;
constexpr const char* kUninstallKey =
    "SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\kelvaro\\";
constexpr const char* kAutostartValue = "Software\\Microsoft\\Windows\\CurrentVersion\\Run\\kelvaro";
constexpr int kDesktopFolder = 3;
constexpr int kProgramsFolder = 6;
constexpr double kBytesPerKib = 1024.0;

Text uninstall_value(const char* name) { return join_texts(kUninstallKey, name); }

bool ticked(std::uint32_t box) {
  return get_control_property(kMainWindow, box, check::ticked, -1).to_int() == 1;
}

// The uninstall entry's EstimatedSize: a size in bytes (a file_length, -1 for a missing file)
// as kibibytes with halves counted up, as the double that the registry write truncates.
double estimated_size_kib(std::int32_t bytes) { return round_half_away(static_cast<double>(bytes) / kBytesPerKib); }

void complete_install() {
  set_registry_value(kLocalMachine, uninstall_value(""), "");
  set_registry_value(kLocalMachine, uninstall_value("DisplayIcon"), installed_executable_path());
  set_registry_value(kLocalMachine, uninstall_value("DisplayName"), "Vantiro");
  set_registry_value(kLocalMachine, uninstall_value("DisplayVersion"),
                     get_version_text(installed_executable_path(), nullptr, false));
  set_registry_value(kLocalMachine, uninstall_value("Publisher"), "Merrowby");
  // Windows runs UninstallString as a command line: quoted, like every command line we write.
  set_registry_value(kLocalMachine, uninstall_value("UninstallString"),
                     quoted_command(uninstaller_path()));
  set_registry_value(kLocalMachine, uninstall_value("NoModify"), std::int32_t{1});
  set_registry_value(kLocalMachine, uninstall_value("NoRepair"), std::int32_t{1});
  set_registry_value(kLocalMachine, uninstall_value("EstimatedSize"),
                     estimated_size_kib(file_length(installed_executable_path())));

  if (ticked(ctl::创建图标))
    make_shell_link(join_texts(shell_folder(kDesktopFolder), "Vantiro"), installed_executable_path());
  if (ticked(ctl::开始菜单)) {
    create_folder(join_texts(shell_folder(kProgramsFolder), "Vantiro"));
    make_shell_link(join_texts(shell_folder(kProgramsFolder), "Vantiro\\Vantiro"),
                    installed_executable_path());
  }
  // Windows runs the autostart value as a command line at logon: quoted.
  if (ticked(ctl::开机启动))
    set_registry_value(kLocalMachine, kAutostartValue, quoted_command(installed_executable_path()));

  set_control_property(kMainWindow, ctl::xux, pages::current, -1, kFinishedPage);
  // The unpack still holds the archive open here, so this removal normally fails; the quick
  // install, "立即体验" or the closing of the window removes it later.
  remove_file(temporary_archive_path());
}

}  // namespace

void on_unzip_progress(std::int32_t percent) {
  set_control_property(kMainWindow, ctl::进度条EX1, progress::position, -1, percent);
  if (percent != 100) return;
  complete_install();
}
