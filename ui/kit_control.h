#pragma once
// A control of the skinned kit: a real child window whose window text is its caption, painted
// double-buffered over the window's background, with the kit's mouse rules (a click is a press
// and a release over the same enabled control, raised at the release).
#include <windows.h>

#include <memory>

#include "platform/runtime/window_registry.h"
#include "ui/control_rules.h"
#include "ui/kit_host.h"
#include "ui/window_base.h"
#include "ui/window_description.h"

class Skin;

class KitControl : public WindowBase<KitControl> {
 public:
  KitControl(KitHost& owner, const ControlDescription& description);
  virtual ~KitControl() = default;
  KitControl(const KitControl&) = delete;
  KitControl& operator=(const KitControl&) = delete;

  // Creates the child window, hidden, in the parent's coordinates.
  bool create(HWND parent);
  const ControlDescription& description() const { return description_; }
  std::uint32_t number() const { return description_.number; }

  virtual Value get(int property);
  virtual void set(int property, const Value& value);

 protected:
  // The window class for this control type and the extra styles its window takes.
  virtual const wchar_t* class_name() const = 0;
  virtual DWORD extra_style() const { return 0; }
  // Called once the window exists.
  virtual void created() {}
  // Draws onto a buffer that already holds the window's background under the control.
  virtual void paint(HDC dc, const RECT& client) = 0;
  virtual LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);
  // Mouse: a press (left button down) and a click (its release over the control).
  virtual void pressed(POINT /*at*/, UINT /*keys*/) {}
  virtual void clicked() {}
  // After a property write changed the state.
  virtual void state_changed(int property);

  // Raises an event of this control through the run time; no value when none is bound.
  EventResult raise(int event, const EventArgs& args = {});
  Skin& skin();
  bool hot() const { return hot_; }
  bool held() const { return held_; }
  bool enabled() const { return hwnd_ && IsWindowEnabled(hwnd_); }
  // Paints the control and its children before returning and puts the result on the screen:
  // a handler that changed the state may hold the thread for a long time.
  void redraw_now();

  KitHost& owner_;
  const ControlDescription& description_;
  ControlState state_;

 private:
  friend class WindowBase<KitControl>;
  void paint_message();
  void pointer_moved();
  void pointer_left();
  void button_down(POINT at, UINT keys);
  void button_up(POINT at);
  void capture_lost();

  bool hot_ = false;
  bool held_ = false;
};

// The kit control for a description entry; nullptr for the types that have no window
// (the timer, the zip component) and for the frame, which the window draws itself.
std::unique_ptr<KitControl> make_kit_control(KitHost& owner, const ControlDescription& description);
