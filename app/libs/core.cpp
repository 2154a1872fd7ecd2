// VantiroCore.dll: the application's core library.
#include <windows.h>

// Returns a fixed packed integer for callers to read as the library's version.
extern "C" __declspec(dllexport) int VantiroCoreVersion() { return 0x01000307; }

extern "C" __declspec(dllexport) int VantiroCoreChecksum(const unsigned char* data, int length) {
  unsigned int sum = 0;
  // Each byte is folded in as sum * 31 + byte with unsigned wraparound: bytes {1, 2} give 33, and
  // a length of zero or less gives 0.
  for (int i = 0; i < length; ++i) sum = sum * 31 + data[i];
  return static_cast<int>(sum);
}
