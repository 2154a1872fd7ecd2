/*
 * Linear lookups over a window description, each returning the first match. Returned pointers
 * point into the description's vectors, so they stay valid only while those vectors are unchanged.
 */
#include "ui/description_lookup.h"

const ControlDescription* find_control(const WindowDescription& window, std::uint32_t number) {
  for (const auto& c : window.controls)
    if (c.number == number) return &c;
  return nullptr;
}

const Setting* find_setting(const ControlDescription& control, int property) {
  for (const auto& p : control.properties)
    if (p.number == property) return &p.value;
  return nullptr;
}

// The fallback is also returned when the property holds a value of a kind other than an integer.
std::int32_t int_setting(const ControlDescription& control, int property, std::int32_t fallback) {
  const Setting* s = find_setting(control, property);
  const auto* i = s ? std::get_if<std::int32_t>(s) : nullptr;
  return i ? *i : fallback;
}

Text text_setting(const ControlDescription& control, int property) {
  const Setting* s = find_setting(control, property);
  const auto* t = s ? std::get_if<Text>(s) : nullptr;
  // Returns a copy, which is empty when the property is absent or not a text.
  return t ? *t : Text();
}

const FontAsset* font_setting(const ControlDescription& control, int property) {
  const Setting* s = find_setting(control, property);
  // Gives nullptr both when the property is absent and when it stores another kind of value.
  return s ? std::get_if<FontAsset>(s) : nullptr;
}

const ImageSet* image_setting(const ControlDescription& control, int property) {
  const Setting* s = find_setting(control, property);
  return s ? std::get_if<ImageSet>(s) : nullptr;
}

HandlerId bound_handler(const std::vector<EventBinding>& events, std::int32_t event) {
  for (const auto& e : events)
    if (e.event == event) return e.handler;
  // Gives none when no binding exists for the event.
  return HandlerId::none;
}
