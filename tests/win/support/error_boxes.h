#pragma once
// The run time's error boxes (titled "错误"), found and answered from outside: one shown by
// another program, or every one shown by this process while a watcher lives.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/text.h"

namespace test_support {

// A visible error box of the process, or nullptr.
HWND find_error_box(DWORD process);
// The box's message: the texts of its static controls, each followed by a line break.
std::wstring error_box_text(HWND box);

struct ErrorBoxRun {
  bool box_shown = false;
  std::wstring box_text;  // the box's message, all its static texts joined
  unsigned long exit_code = 0;
  bool ended = false;     // the program ended within the time allowed
};

// Runs a program that is expected to end in the error box: finds the box, reads its message,
// dismisses it and waits for the exit. command_line as CreateProcessW takes it; gives up after
// `timeout_ms`, ending the program.
ErrorBoxRun run_expecting_error_box(const std::wstring& command_line, unsigned timeout_ms = 60000);

// Answers every error box that this process shows while it lives: records its text, its
// owner and whether the owner was disabled, then presses OK.
class ErrorBoxWatcher {
 public:
  struct Box {
    Text text;
    HWND owner = nullptr;
    bool owner_disabled = false;
  };

  ErrorBoxWatcher() : thread_([this] { run(); }) {}
  ~ErrorBoxWatcher() {
    stop_ = true;
    thread_.join();
  }
  ErrorBoxWatcher(const ErrorBoxWatcher&) = delete;
  ErrorBoxWatcher& operator=(const ErrorBoxWatcher&) = delete;

  std::vector<Box> boxes();

 private:
  void run();

  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<Box> boxes_;
  std::thread thread_;
};

}  // namespace test_support
