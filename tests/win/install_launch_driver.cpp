// Clicks "立即体验" in a process of its own, since the handler ends the process: the folder box
// holds the first argument. Exits with the installer's exit code; 99 when the handler returns.
#include <windows.h>

#include <string>

#include "fake_main_window.h"

int main(int argc, char** argv) {
  if (argc < 2) return 98;
  FakeMainWindow window(argv[1]);
  window.page = 4;
  on_launch_clicked();
  return 99;
}
