// VantiroRes.dll: the application's text resources.
#include <windows.h>

extern "C" __declspec(dllexport) const wchar_t* VantiroResText(int id) {
  switch (id) {
    case 1: return L"欢迎使用 Vantiro";
    case 2: return L"当前已是最新版本";
    default: return L"";
  }
}
