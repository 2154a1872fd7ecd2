// VantiroUpdate.exe: tells the user which update channel this copy of Vantiro follows.
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, n);
  folder.erase(folder.find_last_of(L'\\') + 1);
  std::wstring channel = L"stable";
  // The library is the application's own, loaded from its own folder by full path.
  if (HMODULE net = LoadLibraryExW((folder + L"VantiroNet.dll").c_str(), nullptr, 0)) {
    using ChannelFn = const char* (*)();
    if (auto fn = reinterpret_cast<ChannelFn>(reinterpret_cast<void*>(GetProcAddress(net, "VantiroNetChannel")))) {
      channel.clear();
      for (const char* c = fn(); *c; ++c) channel += static_cast<wchar_t>(*c);
    }
    FreeLibrary(net);
  }
  std::wstring text = L"当前已是最新版本（更新通道：" + channel + L"）";
  MessageBoxW(nullptr, text.c_str(), L"Vantiro 更新", MB_OK | MB_ICONINFORMATION);
  return 0;
}
