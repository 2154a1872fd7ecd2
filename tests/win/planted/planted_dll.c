/* Stands in for a DLL planted beside a downloaded program: when loaded it leaves a marker file
   "<its own path>.loaded". As version.dll it also exports the version functions: the W ones
   that Wine's own user32 imports (they fail, as for a file without version information), and
   the A ones that the installer binds, which leave a second marker "<its own path>.called". */
#include <windows.h>

static HINSTANCE self;

static void leave_marker(const wchar_t* suffix) {
  wchar_t path[MAX_PATH + 16];
  DWORD n = GetModuleFileNameW(self, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return;
  lstrcatW(path, suffix);
  HANDLE marker = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  if (marker != INVALID_HANDLE_VALUE) CloseHandle(marker);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) {
    self = instance;
    leave_marker(L".loaded");
  }
  return TRUE;
}

#ifdef PLANTED_VERSION
__declspec(dllexport) DWORD WINAPI GetFileVersionInfoSizeW(LPCWSTR path, LPDWORD handle) {
  (void)path; (void)handle;
  SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
  return 0;
}
__declspec(dllexport) BOOL WINAPI GetFileVersionInfoW(LPCWSTR path, DWORD handle, DWORD size, LPVOID data) {
  (void)path; (void)handle; (void)size; (void)data;
  return FALSE;
}
__declspec(dllexport) BOOL WINAPI VerQueryValueW(LPCVOID block, LPCWSTR sub, LPVOID* value, PUINT length) {
  (void)block; (void)sub; (void)value; (void)length;
  return FALSE;
}
__declspec(dllexport) DWORD WINAPI GetFileVersionInfoSizeA(LPCSTR path, LPDWORD handle) {
  (void)path; (void)handle;
  leave_marker(L".called");
  return 0;
}
__declspec(dllexport) BOOL WINAPI GetFileVersionInfoA(LPCSTR path, DWORD handle, DWORD size, LPVOID data) {
  (void)path; (void)handle; (void)size; (void)data;
  leave_marker(L".called");
  return FALSE;
}
__declspec(dllexport) BOOL WINAPI VerQueryValueA(LPCVOID block, LPCSTR sub, LPVOID* value, PUINT length) {
  (void)block; (void)sub; (void)value; (void)length;
  leave_marker(L".called");
  return FALSE;
}
#endif
