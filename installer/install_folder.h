#pragma once
// The install folder is the text of the folder box 编辑框1 and nothing else: every path below is
// built from a fresh read of the box, so a step always sees what the box holds at that moment.
// No Windows here: the host tests build this too.
#include "platform/runtime/text.h"

// The text now in the folder box ("" when it gives none).
Text read_install_folder();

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

// The install folder for a folder chosen in the folder dialog: the product folder inside it.
// D:\ gives D:\Vantiro, D:\Apps gives D:\Apps\Vantiro. The separator test looks at the last
// character, so a path ending in a double-byte character whose second byte is 0x5C (淺) still
// gets its backslash.
Text install_folder_in(const Text& chosen);
