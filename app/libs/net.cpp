// VantiroNet.dll: the application's update channel settings.
#include <windows.h>

extern "C" __declspec(dllexport) const char* VantiroNetChannel() { return "stable"; }
extern "C" __declspec(dllexport) int VantiroNetRetryDelay(int attempt) { return attempt < 5 ? 1 << attempt : 30; }
