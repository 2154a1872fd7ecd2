#pragma once
// The installer window as the program stores it, read once at start-up. A block that cannot be
// read, or that holds no window that can be built, ends the program in the run time's error box.
#include <cstdint>

#include "description_format.h"
#include "platform/runtime/bytes_value.h"

// The stored block that the build put into the program (vantiro_embed_installer_window).
extern "C" const std::uint8_t vantiro_window_block[];
inline BytesView installer_window_block() { return bytes_value_of(vantiro_window_block); }

// The parsed description of window `window_number`; does not return when the block is unusable:
// "载入窗口模板数据段出错!" for a block that cannot be read, "载入启动窗口失败" for one that
// holds no such window or one that cannot be built.
LoadedDescription load_stored_window(BytesView block, std::uint32_t window_number);

// For the window builder: the window from a loaded description could not be created. What
// failed, when given, stands on its own line after "载入启动窗口失败".
[[noreturn]] void report_window_not_loaded(const Text& what_failed = {});
