#pragma once
// What a kit control holds and how a property write changes it, by control type. The window
// applies these rules and then brings the Windows control in line with the new state.
#include <cstdint>
#include <optional>

#include "platform/runtime/window_registry.h"
#include "ui/window_description.h"

struct ControlState {
  std::int32_t page = 1;       // 选择夹EX: current page
  std::int32_t page_count = 0;  // 选择夹EX
  std::int32_t ticked = 0;     // 选择框EX
  std::int32_t disabled = 0;   // 超级按钮EX
  std::int32_t position = 0;   // 进度条EX
  std::int32_t maximum = 100;  // 进度条EX
  Text text;                   // caption, or the content of 编辑框EX
};

// The state a control starts with, from its stored settings.
ControlState initial_state(const ControlDescription& control);

// The property that holds the caption, the text of the control's window; none for a type whose
// window shows no caption (the edit box's content is its inner edit's text; the page control's and
// the progress bar's properties are numbers).
std::optional<int> caption_property(ControlType type);

// The property as the handlers read it; an empty Value for a property the type does not have.
Value read_property(ControlType type, const ControlState& state, int property);

// Applies a write. False when the write changes nothing (a page outside 1 to the page count,
// an unknown property, the same value again).
bool write_property(ControlType type, ControlState& state, int property, const Value& value);
