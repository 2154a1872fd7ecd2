/* Loads the DLL named on its command line the plain way, with the usual search order that
   starts in the program's own folder, and with a second argument calls that function of it as
   GetFileVersionInfoSizeA. Exit code 0 when it was loaded (and the function found). */
#include <windows.h>

typedef DWORD(WINAPI* SizeQuery)(LPCSTR, LPDWORD);

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  HMODULE dll = LoadLibraryA(argv[1]);
  if (!dll) return 1;
  if (argc > 2) {
    SizeQuery query = (SizeQuery)(void*)GetProcAddress(dll, argv[2]);
    if (!query) return 3;
    query(argv[0], NULL);
  }
  return 0;
}
