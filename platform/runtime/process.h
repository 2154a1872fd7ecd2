#pragma once
#include <optional>
#include "text.h"

// The whole text is the command line (CreateProcessA, no program name, no inherited handles,
// the current folder). Show mode SW_SHOWNORMAL when left out. With wait false it waits at most
// 1000 ms for the program to become ready for input; with wait true until it ends. True when
// the process was created.
bool start_program(const Text& command_line, bool wait, std::optional<int> show_mode = std::nullopt);
