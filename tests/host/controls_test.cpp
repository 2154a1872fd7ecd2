/*
 * Checks that control properties and events pass through the window registry to the window
 * registered under a number, and that unknown windows, unregistered windows and stopped events all
 * read as empty.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/runtime/window_registry.h"

namespace {

// A window standing in for the installer's: properties in a map, events recorded.
class RecordingWindow : public WindowHost {
 public:
  std::map<std::pair<std::uint32_t, int>, Value> props;
  std::vector<std::pair<std::uint32_t, int>> events;

  // operator[] inserts an empty Value for a property never set, so a read of an unset property
  // comes back empty.
  Value get_property(std::uint32_t control, int property, int) override { return props[{control, property}]; }
  void set_property(std::uint32_t control, int property, int, const Value& v) override {
    props[{control, property}] = v;
  }
  EventResult raise_event(std::uint32_t control, int event, const EventArgs& args) override {
    events.push_back({control, event});
    // Answers with the truth of the first argument, so {0} gives EventResult(false) and a call
    // with no arguments gives an empty result.
    return args.empty() ? EventResult() : EventResult(args[0] != 0);
  }
};

TEST(ControlsTest, PropertiesAndEventsReachTheRegisteredWindow) {
  RecordingWindow w;
  register_window(7, &w);
  set_control_property(7, 0x16010027, 8, -1, Value(Text("D:\\Apps")));
  EXPECT_EQ(get_control_property(7, 0x16010027, 8, -1).to_text(), "D:\\Apps");
  // The property holds text, so reading it as an integer gives 0.
  EXPECT_EQ(get_control_property(7, 0x16010027, 8, -1).to_int(), 0);
  EXPECT_EQ(raise_event(7, 5, 1, {0}), EventResult(false));
  EXPECT_EQ(raise_event(7, 5, 1), EventResult());
  EXPECT_EQ(w.events.size(), 2u);

  // Unknown windows read as empty and swallow writes and events.
  EXPECT_FALSE(get_control_property(8, 1, 8, -1).is_text());
  EXPECT_EQ(raise_event(8, 5, 1, {1}), EventResult());

  // Registering nullptr removes the window, so the event after it must not reach w and the count
  // stays at 2.
  register_window(7, nullptr);
  EXPECT_EQ(raise_event(7, 5, 1, {1}), EventResult());
  EXPECT_EQ(w.events.size(), 2u);
}

TEST(ControlsTest, NoEventAfterEventsAreStopped) {
  RecordingWindow w;
  register_window(9, &w);
  EXPECT_EQ(raise_event(9, 1, 0, {1}), EventResult(true));
  stop_all_events();
  EXPECT_TRUE(events_stopped());
  // Once events are stopped they come back empty without reaching the window, so only the first
  // one is recorded.
  EXPECT_EQ(raise_event(9, 1, 0, {1}), EventResult());
  EXPECT_EQ(w.events.size(), 1u);
  register_window(9, nullptr);
}

}  // namespace
