// Binds the DLL command named on its command line ("dll function"); a command that cannot be
// bound must end this program through the run time's error box with exit code -1.
#include <windows.h>

#include <string>

#include "platform/dll/dll_binding.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR command_line, int) {
  std::string args = command_line;
  std::size_t space = args.find(' ');
  if (space == std::string::npos) return 2;
  std::string dll = args.substr(0, space), function = args.substr(space + 1);
  const DllCommand commands[] = {{dll.c_str(), function.c_str()}};
  DllCommandTable table(commands, 1);
  return table.address(0) ? 0 : 3;
}
