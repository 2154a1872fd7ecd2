#include "ui/control_rules.h"

#include <algorithm>

#include "ui/description_lookup.h"

ControlState initial_state(const ControlDescription& control) {
  ControlState s;
  switch (control.type) {
    case ControlType::选择夹EX: {
      s.page = int_setting(control, 8, 1);
      const Setting* pages = find_setting(control, 21);
      const auto* list = pages ? std::get_if<std::vector<PageInfo>>(pages) : nullptr;
      s.page_count = list ? static_cast<std::int32_t>(list->size()) : 0;
      break;
    }
    case ControlType::选择框EX:
      s.ticked = int_setting(control, 10, 0) != 0 ? 1 : 0;
      s.text = text_setting(control, 8);
      break;
    case ControlType::超级按钮EX:
      s.disabled = int_setting(control, 22, 0) != 0 ? 1 : 0;
      s.text = text_setting(control, 8);
      break;
    case ControlType::进度条EX:
      s.maximum = std::max(0, int_setting(control, 10, 100));
      s.position = std::clamp(int_setting(control, 8, 0), 0, s.maximum);
      break;
    case ControlType::窗口EX:
      s.text = text_setting(control, 33);
      break;
    default:
      s.text = text_setting(control, 8);
      break;
  }
  return s;
}

Value read_property(ControlType type, const ControlState& state, int property) {
  switch (type) {
    case ControlType::选择夹EX:
      if (property == 8) return state.page;
      break;
    case ControlType::选择框EX:
      if (property == 8) return state.text;
      if (property == 10) return state.ticked;
      break;
    case ControlType::超级按钮EX:
      if (property == 8) return state.text;
      if (property == 22) return state.disabled;
      break;
    case ControlType::进度条EX:
      if (property == 8) return state.position;
      if (property == 10) return state.maximum;
      break;
    case ControlType::编辑框EX:
    case ControlType::标签EX:
    case ControlType::按钮EX:
      if (property == 8) return state.text;
      break;
    default:
      break;
  }
  return Value();
}

namespace {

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
      if (property != 8) return false;
      if (value.to_int() < 1 || value.to_int() > state.page_count) return false;
      return assign(state.page, value.to_int());
    case ControlType::选择框EX:
      if (property == 8) return assign(state.text, value.to_text());
      if (property == 10) return assign(state.ticked, value.to_int() != 0 ? 1 : 0);
      return false;
    case ControlType::超级按钮EX:
      if (property == 8) return assign(state.text, value.to_text());
      if (property == 22) return assign(state.disabled, value.to_int() != 0 ? 1 : 0);
      return false;
    case ControlType::进度条EX:
      if (property == 8) return assign(state.position, std::clamp(value.to_int(), 0, state.maximum));
      if (property == 10) {
        bool changed = assign(state.maximum, std::max(0, value.to_int()));
        state.position = std::min(state.position, state.maximum);
        return changed;
      }
      return false;
    case ControlType::编辑框EX:
    case ControlType::标签EX:
    case ControlType::按钮EX:
      if (property == 8) return assign(state.text, value.to_text());
      return false;
    default:
      return false;
  }
}
