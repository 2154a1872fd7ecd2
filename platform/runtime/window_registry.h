#pragma once
// The run time's window registry: control properties and events by window number and control
// number. The window that holds the controls registers itself as a WindowHost; the handlers and
// the zip component reach it only through these calls.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

#include "text.h"

// A property value or an event argument: an integer or a text.
class Value {
 public:
  Value() = default;
  Value(std::int32_t i) : v_(i) {}
  Value(const Text& t) : v_(t) {}
  Value(Text&& t) : v_(std::move(t)) {}
  Value(const char* t) : v_(Text(t)) {}

  bool is_text() const { return std::holds_alternative<Text>(v_); }
  bool is_int() const { return std::holds_alternative<std::int32_t>(v_); }
  // An integer read as a text gives "", a text read as an integer gives 0; nothing counts as
  // both.
  std::int32_t to_int() const { return is_int() ? std::get<std::int32_t>(v_) : 0; }
  Text to_text() const { return is_text() ? std::get<Text>(v_) : Text(); }

 private:
  std::variant<std::monostate, std::int32_t, Text> v_;
};

using EventArgs = std::vector<std::int32_t>;
// A handler's result: no value, or a flag (only the zip component's progress event reads it).
using EventResult = std::optional<bool>;

class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual Value get_property(std::uint32_t control, int property, int index) = 0;
  virtual void set_property(std::uint32_t control, int property, int index, const Value& value) = 0;
  // Runs the handler bound to (control, event) synchronously; no value when none is bound.
  virtual EventResult raise_event(std::uint32_t control, int event, const EventArgs& args) = 0;
};

// The window registers itself under its number while it exists (nullptr to leave).
void register_window(std::uint32_t window, WindowHost* host);

// A copy of the property (texts are copied); an empty Value for an unknown window or control.
Value get_control_property(std::uint32_t window, std::uint32_t control, int property, int index);
void set_control_property(std::uint32_t window, std::uint32_t control, int property, int index,
                          const Value& value);
// Raises an event of a control (or of the window, control 0) on the calling thread. No value
// once events are stopped or when no window of that number exists.
EventResult raise_event(std::uint32_t window, std::uint32_t control, int event,
                        const EventArgs& args = {});
// quit_program stops every event before it ends the process.
void stop_all_events();
bool events_stopped();
