/*
 * Keeps up to four window numbers with their hosts in one static table and forwards property
 * reads, writes and events to the host found under a number, looking it up on every call. Once
 * stop_all_events sets the shared flag, raise_event returns no value for any window.
 */
#include "window_registry.h"

#include <array>

namespace {

// The run time's table of live windows. The installer has one; a few slots leave room for
// tests that stand in for it.
struct WindowTable {
  std::array<std::pair<std::uint32_t, WindowHost*>, 4> slots{};
  bool stopped = false;

  WindowHost* find(std::uint32_t window) const {
    for (const auto& s : slots)
      if (s.second && s.first == window) return s.second;
    return nullptr;
  }
};

WindowTable& windows() {
  static WindowTable table;
  return table;
}

}  // namespace

void register_window(std::uint32_t window, WindowHost* host) {
  auto& t = windows();
  for (auto& s : t.slots)
    if (s.second && s.first == window) { s.second = host; return; }
  // Leaving with a number that was never registered changes nothing.
  if (!host) return;
  // With all four slots taken, a new window is left out.
  for (auto& s : t.slots)
    if (!s.second) { s = {window, host}; return; }
}

Value get_control_property(std::uint32_t window, std::uint32_t control, int property, int index) {
  WindowHost* host = windows().find(window);
  return host ? host->get_property(control, property, index) : Value();
}

void set_control_property(std::uint32_t window, std::uint32_t control, int property, int index,
                          const Value& value) {
  if (WindowHost* host = windows().find(window)) host->set_property(control, property, index, value);
}

EventResult raise_event(std::uint32_t window, std::uint32_t control, int event, const EventArgs& args) {
  if (windows().stopped) return std::nullopt;
  WindowHost* host = windows().find(window);
  return host ? host->raise_event(control, event, args) : std::nullopt;
}

void stop_all_events() { windows().stopped = true; }

bool events_stopped() { return windows().stopped; }
