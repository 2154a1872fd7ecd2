#pragma once
// The installer window as the program stores it, read once at start-up. A block that cannot be
// read, or that holds no window that can be built, ends the program in the run time's error box.
#include "description_format.h"
#include "platform/runtime/bytes_value.h"

// The parsed description; does not return when the block is unusable ("载入窗口模板数据段出错!"
// for a block that cannot be read, "载入启动窗口失败" for one whose window cannot be loaded).
LoadedDescription load_stored_window(BytesView block);

// For the window builder: the window from a loaded description could not be created.
[[noreturn]] void report_window_not_loaded();
