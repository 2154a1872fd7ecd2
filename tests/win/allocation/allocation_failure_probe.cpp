// Reads the file version of the file named on its command line through the installer's own
// reader. A version block too large to be allocated must end this program through the run
// time's error box with exit code -1; a readable file ends it with 0.
#include <windows.h>

#include "installer/version_reader.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR command_line, int) {
  Text message;
  Text version = read_file_version(command_line, &message);
  return version.empty() ? 1 : 0;
}
