// Reads its own file version through the DLL commands, as the installer does, and binds a
// GDI+ function the same way. Exit code 0 when it reads 7.6.5.4.
#include "installer/version_reader.h"
#include "platform/dll/dll_binding.h"

int main() {
  const DllCommand gdiplus[] = {{"gdiplus.dll", "GdiplusStartup"}};
  DllCommandTable table(gdiplus, 1);
  if (!table.address(0)) return 2;
  return get_version_text(std::nullopt, nullptr, false) == "7.6.5.4" ? 0 : 1;
}
