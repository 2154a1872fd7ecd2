#pragma once
// What a kit control needs from the window that holds it: the skin it draws with, the window's
// background under it, a page change, and its events raised to the handlers.
#include <windows.h>

#include <cstdint>

#include "platform/runtime/window_registry.h"

class Skin;

class KitHost {
 public:
  virtual Skin& skin() = 0;
  // Copies the window's background under a child window into dc.
  virtual void copy_background(HDC dc, HWND child, const RECT& client) const = 0;
  // Shows the controls of page control `pages` on that page and hides the others.
  virtual void show_page(std::uint32_t pages, std::int32_t page) = 0;
  // Runs the handler bound to (control, event), control 0 being the window; no value when none
  // is bound or when events no longer run.
  virtual EventResult raise(std::uint32_t control, int event, const EventArgs& args) = 0;

 protected:
  ~KitHost() = default;
};
