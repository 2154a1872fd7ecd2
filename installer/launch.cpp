// "立即体验" on the finished page: remove the temporary archive, start the installed
// application and end the installer.
#include "installer/handlers.h"
#include "installer/install_folder.h"
#include "platform/runtime/files.h"
#include "platform/runtime/process.h"

void on_launch_clicked() {
  remove_file(temporary_archive_path());
  // The whole text is the command line, so the executable path goes in quotes: an install
  // folder with spaces must never let Windows start a shorter name such as C:\Program.exe.
  start_program(quoted_command(installed_executable_path()), false);
  quit_program(0);
}
