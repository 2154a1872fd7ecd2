#pragma once
// Runs a program that is expected to end in the run time's error box: finds the box (titled
// "错误") among the program's windows, reads its message, dismisses it, and waits for the exit.
#include <string>

struct ErrorBoxRun {
  bool box_shown = false;
  std::wstring box_text;  // the box's message, all its static texts joined
  unsigned long exit_code = 0;
  bool ended = false;     // the program ended within the time allowed
};

// command_line as CreateProcessW takes it; gives up after `timeout_ms`, ending the program.
ErrorBoxRun run_expecting_error_box(const std::wstring& command_line, unsigned timeout_ms = 60000);
