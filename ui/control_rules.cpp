/*
 * Keeps each control's live state apart from its stored description. initial_state seeds it from
 * the settings, and read_property and write_property map property numbers onto its fields by type.
 * Both fall back to the caption property for the types that have one.
 */
#include "ui/control_rules.h"

#include <algorithm>

#include "ui/description_lookup.h"
#include "ui/window_numbers.h"

ControlState initial_state(const ControlDescription& control) {
  ControlState s;
  switch (control.type) {
    case ControlType::选择夹EX: {
      // The page defaults to 1. The count comes from the titles list; no list, or a titles setting
      // of another type, gives 0 pages.
      s.page = int_setting(control, pages::current, 1);
      const Setting* titles = find_setting(control, pages::titles);
      const auto* list = titles ? std::get_if<std::vector<PageInfo>>(titles) : nullptr;
      s.page_count = list ? static_cast<std::int32_t>(list->size()) : 0;
      break;
    }
    case ControlType::选择框EX:
      // Any nonzero setting is stored as 1, so this field only ever holds 0 or 1.
      s.ticked = int_setting(control, check::ticked, 0) != 0 ? 1 : 0;
      s.text = text_setting(control, check::caption);
      break;
    case ControlType::超级按钮EX:
      s.disabled = int_setting(control, button::disabled, 0) != 0 ? 1 : 0;
      s.text = text_setting(control, button::caption);
      break;
    case ControlType::进度条EX:
      // A negative maximum becomes 0 and the position is held within 0 to maximum. For example,
      // maximum 50 with a stored position of 80 starts at 50.
      s.maximum = std::max(0, int_setting(control, progress::maximum, 100));
      s.position = std::clamp(int_setting(control, progress::position, 0), 0, s.maximum);
      break;
    case ControlType::窗口EX:
      s.text = text_setting(control, frame::title);
      break;
    case ControlType::编辑框EX:
      s.text = text_setting(control, edit::content);
      break;
    default:
      // Other types take their text from their caption property when they have one; the rest keep
      // an empty text.
      if (std::optional<int> caption = caption_property(control.type)) s.text = text_setting(control, *caption);
      break;
  }
  return s;
}

std::optional<int> caption_property(ControlType type) {
  switch (type) {
    case ControlType::标签EX: return label::caption;
    case ControlType::按钮EX: return plain_button::caption;
    case ControlType::选择框EX: return check::caption;
    case ControlType::超级按钮EX: return button::caption;
    default: return std::nullopt;
  }
}

Value read_property(ControlType type, const ControlState& state, int property) {
  switch (type) {
    case ControlType::选择夹EX:
      if (property == pages::current) return state.page;
      break;
    case ControlType::选择框EX:
      if (property == check::ticked) return state.ticked;
      break;
    case ControlType::超级按钮EX:
      if (property == button::disabled) return state.disabled;
      break;
    case ControlType::进度条EX:
      if (property == progress::position) return state.position;
      if (property == progress::maximum) return state.maximum;
      break;
    case ControlType::编辑框EX:
      if (property == edit::content) return state.text;
      break;
    default:
      break;
  }
  // Also reached when a case above did not match, so 选择框EX and 超级按钮EX still answer their caption
  // here.
  if (property == caption_property(type)) return state.text;
  return Value();
}

namespace {

// Each assign reports whether the field really changed, and write_property passes that on.
bool assign(std::int32_t& field, std::int32_t value) {
  if (field == value) return false;
  field = value;
  return true;
}

bool assign(Text& field, const Text& value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

bool write_property(ControlType type, ControlState& state, int property, const Value& value) {
  switch (type) {
    case ControlType::选择夹EX:
      if (property != pages::current) return false;
      // With page_count 3, a write of 0 or 4 is refused and the page stays as it was. With no
      // pages, every write is refused.
      if (value.to_int() < 1 || value.to_int() > state.page_count) return false;
      return assign(state.page, value.to_int());
    case ControlType::选择框EX:
      if (property == check::ticked) return assign(state.ticked, value.to_int() != 0 ? 1 : 0);
      break;
    case ControlType::超级按钮EX:
      if (property == button::disabled) return assign(state.disabled, value.to_int() != 0 ? 1 : 0);
      break;
    case ControlType::进度条EX:
      // The position is clamped, not refused: with maximum 100, a write of 150 stores 100.
      if (property == progress::position) return assign(state.position, std::clamp(value.to_int(), 0, state.maximum));
      if (property == progress::maximum) {
        bool changed = assign(state.maximum, std::max(0, value.to_int()));
        // Lowering the maximum pulls the position down with it. For example, maximum 100 changed
        // to 40 with position 70 leaves position 40 and returns true.
        state.position = std::min(state.position, state.maximum);
        return changed;
      }
      return false;
    case ControlType::编辑框EX:
      if (property == edit::content) return assign(state.text, value.to_text());
      return false;
    default:
      break;
  }
  if (property == caption_property(type)) return assign(state.text, value.to_text());
  return false;
}
