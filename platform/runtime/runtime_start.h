#pragma once
// Start-up of the run time, before any window: DLLs only from the system folder, OLE on this
// thread, the program file's folder and name taken, that folder made the current folder.
// Does not return when OLE cannot be initialised: the run time's error box names the HRESULT.
void runtime_start();
// Releases what runtime_start took (OLE); quit_program calls it.
void runtime_release();
