// Whenever the main window goes, no temporary archive stays in the install folder.
#include "installer/handlers.h"
#include "installer/install_folder.h"
#include "platform/runtime/files.h"

void on_main_window_destroyed() { remove_file(temporary_archive_path()); }
