#pragma once
// The install folder is the text of the folder box 编辑框1 and nothing else: every path below is
// built from a fresh read of the box, so a step always sees what the box holds at that moment.
#include "platform/runtime/text.h"

// The text now in the folder box ("" when it gives none).
Text read_install_folder();

// A folder text that is not a full path (is_full_path) is made full against the current folder
// and written back into the folder box, so that every later step, and everything registered,
// names the same place. A full text stays exactly as typed, and an empty one stays empty.
void make_install_folder_full();

// Folder text + "\kelvaro.zip": the temporary copy of the embedded archive.
Text temporary_archive_path();
// Folder text + "\Vantiro.exe": the installed application.
Text installed_executable_path();
// Folder text + "\Uninstall.exe": the application's uninstaller.
Text uninstaller_path();

// path in double quotes, for a text that Windows takes as a command line: without them a
// folder with spaces lets Windows try each shorter name first (C:\Program.exe for a folder
// under C:\Program Files).
Text quoted_command(const Text& path);
