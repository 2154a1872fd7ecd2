#pragma once
// Stands in for the installer window under kMainWindow: holds what the handlers read (the
// folder box, the three option boxes) and records what they write (pages, bar positions) and
// the progress events that the zip component raises through it.
#include <functional>
#include <map>
#include <vector>

#include "installer/handlers.h"
#include "platform/runtime/window_registry.h"
#include "ui/window_numbers.h"

class FakeMainWindow : public WindowHost {
 public:
  Text folder;
  std::map<std::uint32_t, std::int32_t> ticks{
      {ctl::创建图标, 1}, {ctl::开始菜单, 1}, {ctl::开机启动, 1}};
  std::int32_t page = 2;
  std::int32_t position = 0;

  std::vector<std::int32_t> pages_set;      // every write of xux's page, in order
  std::vector<std::int32_t> positions_set;  // every write of the bar's position, in order
  std::vector<std::int32_t> progress_events;
  int folder_reads = 0;
  // What the folder box answers when asked whether it lost characters of what was typed.
  std::int32_t characters_lost = 0;
  // Run at every read of the folder box, before it answers.
  std::function<void()> on_folder_read;
  // Run inside each progress event, before and after the handler.
  std::function<void(std::int32_t)> on_progress_event;
  std::function<void(std::int32_t)> after_progress_event;

  explicit FakeMainWindow(Text folder_text = {}) : folder(std::move(folder_text)) {
    register_window(kMainWindow, this);
  }
  ~FakeMainWindow() override { register_window(kMainWindow, nullptr); }
  FakeMainWindow(const FakeMainWindow&) = delete;
  FakeMainWindow& operator=(const FakeMainWindow&) = delete;

  Value get_property(std::uint32_t control, int property, int) override {
    if (control == ctl::编辑框1 && property == edit::content) {
      ++folder_reads;
      if (on_folder_read) on_folder_read();
      return folder;
    }
    if (control == ctl::编辑框1 && property == edit::characters_lost) return characters_lost;
    if (property == check::ticked) {
      auto it = ticks.find(control);
      if (it != ticks.end()) return it->second;
    }
    if (control == ctl::xux && property == pages::current) return page;
    if (control == ctl::进度条EX1 && property == progress::position) return position;
    return Value();
  }

  void set_property(std::uint32_t control, int property, int, const Value& value) override {
    if (control == ctl::编辑框1 && property == edit::content) {
      folder = value.to_text();
    } else if (control == ctl::xux && property == pages::current) {
      pages_set.push_back(value.to_int());
      if (value.to_int() >= 1 && value.to_int() <= 4) page = value.to_int();
    } else if (control == ctl::进度条EX1 && property == progress::position) {
      positions_set.push_back(value.to_int());
      position = value.to_int();
    }
  }

  EventResult raise_event(std::uint32_t control, int event, const EventArgs& args) override {
    if (control == ctl::ZIP压缩1 && event == evt::progress && !args.empty()) {
      progress_events.push_back(args[0]);
      if (on_progress_event) on_progress_event(args[0]);
      on_unzip_progress(args[0]);
      if (after_progress_event) after_progress_event(args[0]);
    }
    return std::nullopt;
  }
};
