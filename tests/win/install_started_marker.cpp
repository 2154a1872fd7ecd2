// Stands in for the installed Vantiro.exe (and for a planted C:\Program.exe): when started it
// writes "<its own path>.started" holding its command line and whether the temporary archive
// was still in its folder.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char self[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string path(self, n);
  std::string folder = path.substr(0, path.rfind('\\'));
  bool archive = GetFileAttributesA((folder + "\\kelvaro.zip").c_str()) != INVALID_FILE_ATTRIBUTES;
  std::string report = std::string(GetCommandLineA()) + "\n" + (archive ? "archive" : "no archive");
  HANDLE f = CreateFileA((path + ".started").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(f, report.data(), static_cast<DWORD>(report.size()), &written, nullptr);
  CloseHandle(f);
  return 0;
}
