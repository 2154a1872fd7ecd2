#pragma once
// The installer's window, built from its description: a borderless top-level window skinned by
// the frame 窗口EX, with the kit's controls as real child windows. It answers the run time's
// property and event calls for its window number while it exists.
#include <windows.h>

#include <memory>
#include <vector>

#include "platform/runtime/window_registry.h"
#include "platform/runtime/handles.h"
#include "ui/back_buffer.h"
#include "ui/handler_ids.h"
#include "ui/kit_control.h"
#include "ui/kit_host.h"
#include "ui/skin.h"
#include "ui/description_format/description_format.h"
#include "ui/window_base.h"
#include "ui/window_description.h"

using BoundHandler = EventResult (*)(const EventArgs& args);
// The installer's routine for a handler id; nullptr for none.
using HandlerLookup = BoundHandler (*)(HandlerId id);

class InstallerWindow : public WindowBase<InstallerWindow>, public WindowHost, public KitHost {
 public:
  // `loaded` (the window and its pictures, read from the stored block) must outlive the window.
  InstallerWindow(const LoadedDescription& loaded, HandlerLookup handlers);
  ~InstallerWindow() override;
  InstallerWindow(const InstallerWindow&) = delete;
  InstallerWindow& operator=(const InstallerWindow&) = delete;

  // Creates the window hidden and centred, its controls in the reverse of the stored order,
  // raises the created event, then shows the window on its first page. False when the window
  // could not be built or drawn; load_failure() then says what failed.
  bool load();
  const Text& load_failure() const { return load_failure_; }
  // Runs the message loop until the window is gone; Esc sends it a close request.
  void run();

  Value get_property(std::uint32_t control, int property, int index) override;
  void set_property(std::uint32_t control, int property, int index, const Value& value) override;
  EventResult raise_event(std::uint32_t control, int event, const EventArgs& args) override;

  std::uint32_t number() const { return description_.number; }

  Skin& skin() override { return *skin_; }
  void copy_background(HDC dc, HWND child, const RECT& client) const override;
  void show_page(std::uint32_t pages, std::int32_t page) override;
  // As the run time raises it: only while the window is registered and events still run.
  EventResult raise(std::uint32_t control, int event, const EventArgs& args = {}) override;

 private:
  friend class WindowBase<InstallerWindow>;
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);
  void paint();
  // A close request (the close button, Esc, Alt+F4): the close-query handlers may refuse it.
  void close_requested();
  // While the window is destroyed, before its controls are.
  void destroying();
  KitControl* find(std::uint32_t control) const;
  bool render_background();
  bool create_title_buttons();
  void set_icon();
  bool esc_closes(const MSG& msg) const;
  // Notes what failed for load_failure(); gives false.
  bool fail(Text what);
  // Enters or leaves the run time's window table, where the handlers reach the window.
  void set_registered(bool registered);

  const WindowDescription& description_;
  HandlerLookup handlers_;
  std::unique_ptr<Skin> skin_;
  std::vector<std::unique_ptr<KitControl>> controls_;
  ControlDescription title_button_descriptions_[2];
  Icon icon_;
  std::unique_ptr<BackBuffer> background_;
  Text load_failure_;
  bool registered_ = false;
};
