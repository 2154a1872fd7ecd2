#pragma once
// The program's life as the run time sees it: start-up, what start-up took, and the one way out.
// It shows nothing itself: the run time's error box (fatal_error.h) ends through quit_program,
// and a start-up failure goes back to the program, which shows it in that box.
#include "text.h"

// Start-up of the run time, before any window: DLLs only from the system folder, OLE on this
// thread, the program file's folder and name taken, that folder made the current folder.
// When OLE cannot be initialised it stops there and returns what failed, "初始化 OLE 失败，
// HRESULT 0x" and the HRESULT, for the program to end in the error box with; otherwise "".
[[nodiscard]] Text runtime_start();
// Releases what runtime_start took (OLE); quit_program calls it.
void runtime_release();

// Folder of the installer's own program file, cut before its last "\" (never ends in one),
// and that file's name, as taken at start-up.
Text installer_folder();
Text installer_file_name();

// Stops all events first, releases the run time and ends the process with that code. The
// run time's fatal error boxes end the process through it too, after their box.
[[noreturn]] void quit_program(int code);
