// The ways out of the installer: "立即体验" on the finished page, and the window going away.
// Neither leaves the temporary archive behind.
#include "installer/handlers.h"
#include "installer/install_folder.h"
#include "platform/runtime/files.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/process.h"

// Removes the temporary archive, starts the installed application and ends the installer.
void on_launch_clicked() {
  remove_file(temporary_archive_path());
  // The whole text is the command line, so it goes in quotes: an install folder with spaces must
  // never let Windows start a shorter name such as C:\Program.exe. The launch joins with a
  // forward slash, unlike the other paths; Windows takes either separator.
  start_program(quoted_command(join_texts(read_install_folder(), "/Vantiro.exe")), false);
  quit_program(0);
}

void on_main_window_destroyed() { remove_file(temporary_archive_path()); }
