// Crashes on purpose: an access violation that nothing handles. Under Wine the process must
// then end by itself, with no debugger started for it.
#include <windows.h>

int main() {
  RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
  return 0;
}
