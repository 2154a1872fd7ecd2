// Started by runtime_test: exercises the process-ending commands, which cannot run in the test
// program itself.
#include <windows.h>

#include <cstring>

#include "platform/runtime/window_registry.h"
#include "platform/runtime/files.h"
#include "platform/runtime/lifetime.h"

namespace {

// The run time could not start (OLE): the mode did not run.
constexpr int kStartFailed = 4;

// Writes a marker file when any event reaches it.
class MarkerWindow : public WindowHost {
 public:
  explicit MarkerWindow(Text marker) : marker_(std::move(marker)) {}
  Value get_property(std::uint32_t, int, int) override { return {}; }
  void set_property(std::uint32_t, int, int, const Value&) override {}
  EventResult raise_event(std::uint32_t, int, const EventArgs&) override {
    static const std::uint8_t kByte = 1;
    save_bytes_to_file(marker_, BytesView{&kByte, 1});
    return std::nullopt;
  }

 private:
  Text marker_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "quit") == 0) {
    // quit_program ends the process with the code and stops events first: an event raised
    // while the process ends (as the window's destroyed event would be) reaches nobody.
    MarkerWindow window(argv[2]);
    register_window(1, &window);
    if (!runtime_start().empty()) return kStartFailed;
    stop_all_events();
    raise_event(1, 0, 2);
    quit_program(7);
  }
  if (argc >= 2 && std::strcmp(argv[1], "cwd") == 0) {
    // Prints the current folder after start-up: the program's own folder.
    if (!runtime_start().empty()) return kStartFailed;
    char buf[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, buf);
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD n;
    WriteFile(out, buf, static_cast<DWORD>(std::strlen(buf)), &n, nullptr);
    quit_program(0);
  }
  if (argc >= 3 && std::strcmp(argv[1], "mark") == 0) {
    static const std::uint8_t kByte = 1;
    save_bytes_to_file(argv[2], BytesView{&kByte, 1});
    return 0;
  }
  return 3;
}
