#include "stored_window.h"

#include "platform/runtime/fatal_error.h"

// A parsed block whose window has another number is treated like an unloadable window; both end in
// report_window_not_loaded, which does not return.
LoadedDescription load_stored_window(BytesView block, std::uint32_t window_number) {
  ParseResult parsed = parse_description(block.data, block.size);
  switch (parsed.failure) {
    case LoadFailure::none:
      if (parsed.description.window.number != window_number) break;
      return std::move(parsed.description);
    case LoadFailure::unreadable_block:
      fatal_runtime_message("载入窗口模板数据段出错!");
    case LoadFailure::unloadable_window:
      break;
  }
  report_window_not_loaded();
}

void report_window_not_loaded(const Text& what_failed) {
  // Without details the message stands alone; otherwise the details follow it on a new line.
  if (what_failed.empty()) fatal_runtime_message("载入启动窗口失败");
  fatal_runtime_message(join_texts({"载入启动窗口失败", "\r\n", what_failed}));
}
