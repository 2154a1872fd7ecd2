#pragma once
// Reading the window description: a control by number, a stored setting by property number.
#include <cstdint>

#include "ui/window_description.h"

const ControlDescription* find_control(const WindowDescription& window, std::uint32_t number);
const Setting* find_setting(const ControlDescription& control, int property);
// The integer stored for property, or fallback when none is stored.
std::int32_t int_setting(const ControlDescription& control, int property, std::int32_t fallback);
Text text_setting(const ControlDescription& control, int property);
const FontAsset* font_setting(const ControlDescription& control, int property);
const ImageSet* image_setting(const ControlDescription& control, int property);
// The handler bound to event of the control (or of the window when control is nullptr).
HandlerId bound_handler(const std::vector<EventBinding>& events, std::int32_t event);
