// Test driver: holds a file open the way the zip component holds the archive it unpacks
// (reading only, shared for reading only), so that nobody can write or replace it meanwhile.
//   hold_file PATH SECONDS   prints "held" once the file is open, then keeps it open until it is
//                            ended or SECONDS have passed; exit 1 when the file cannot be opened
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argc != 3) {
    LocalFree(argv);
    std::fputs("usage: hold_file PATH SECONDS\n", stderr);
    return 2;
  }
  const std::wstring path = argv[1];
  const DWORD seconds = wcstoul(argv[2], nullptr, 10);
  LocalFree(argv);
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  std::puts("held");
  std::fflush(stdout);
  Sleep(seconds * 1000);
  CloseHandle(file);
  return 0;
}
