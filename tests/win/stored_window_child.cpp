// Started by stored_window_test: loads the window description stored in the file it is given,
// as the installer does at start-up, and exits with the number of controls it found.
#include <fstream>
#include <iterator>

#include "platform/runtime/lifetime.h"
#include "ui/description_format/stored_window.h"
#include "ui/window_numbers.h"

namespace {
constexpr int kUsage = 200;
// The run time could not start (OLE).
constexpr int kStartFailed = 201;
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return kUsage;
  if (!runtime_start().empty()) return kStartFailed;
  std::ifstream in(argv[1], std::ios::binary);
  Bytes block((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LoadedDescription loaded =
      load_stored_window(BytesView{block.data(), static_cast<std::uint32_t>(block.size())}, kMainWindow);
  runtime_release();
  return static_cast<int>(loaded.window.controls.size());
}
