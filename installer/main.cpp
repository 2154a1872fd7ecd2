#include <windows.h>

#include "platform/runtime/runtime_start.h"
#include "platform/runtime/process.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (!runtime_start()) return -1;
  quit_program(0);
}
