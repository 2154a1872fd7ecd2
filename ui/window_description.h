#pragma once
// The installer window as data: the window, its controls in stored order, their settings and
// the events bound to the installer's routines. The kit builds the window from it, and the
// encoder writes its stored form.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/text.h"
#include "handler_ids.h"

enum class ControlType : std::uint32_t {
  window = 0x00010001,
  时钟 = 0x00010020,
  窗口EX = 0x00020001,
  按钮EX = 0x00020002,
  标签EX = 0x00020003,
  图片框EX = 0x00020004,
  超级按钮EX = 0x00020006,
  选择框EX = 0x00020007,
  进度条EX = 0x0002000A,
  编辑框EX = 0x0002000E,
  选择夹EX = 0x00020011,
  ZIP压缩 = 0x00040001,
};

// A kit font: face (code page 936; "" for the kit's default) and size in pixels, then the
// kit's six further fields.
struct FontAsset {
  Text face;
  std::int32_t size = 0;
  std::vector<std::int32_t> more;
};

// A kit image set: PNG images named by asset file stem (the build makes them under
// <build>/ui/assets/<stem>.png, listed in ui/assets/CMakeLists.txt), the skin's
// label, and for the title-bar buttons two sub-sets each with its button identifier
// (-3 minimize, -1 close).
struct ImageSet {
  Text label;
  std::vector<std::string> images;
  std::vector<ImageSet> subsets;
  std::int32_t identifier = 0;
};

struct PageInfo {
  Text title;
};

// A byte block that holds one whole file made by the build, named by its file name under
// <build>/ui/assets/: the window's icon file, the picture box's PNG.
struct AssetFile {
  std::string name;
};

// One property value of a kit control, by the kind its type stores.
using Setting =
    std::variant<std::int32_t, Text, Bytes, FontAsset, ImageSet, std::vector<PageInfo>, AssetFile>;

struct PropertySetting {
  int number;
  Setting value;
};

struct EventBinding {
  std::int32_t event;
  HandlerId handler;
};

struct ControlDescription {
  std::uint32_t number;
  ControlType type;
  Text name;
  std::int32_t left, top, width, height;
  std::uint32_t parent;  // control number; 0 for the window
  std::int32_t page;     // 1..4 for a control on a page of xux, 0 otherwise
  std::uint32_t state_flags;
  std::vector<EventBinding> events;
  std::vector<PropertySetting> properties;  // the design-carrying properties by number
  std::int32_t timer_interval = 0;          // 时钟 only
};

struct WindowDescription {
  std::uint32_t number;
  std::int32_t left, top, width, height;
  Text caption;          // "Vorn"
  std::string icon;      // file name of the icon file under <build>/ui/assets/
  std::uint32_t background;  // COLORREF
  bool maximize_box, minimize_box, control_box, centred, movable, esc_closes, enter_moves_focus,
      f1_help, taskbar;
  std::vector<EventBinding> events;
  std::vector<ControlDescription> controls;  // stored order
};

// The installer window.
const WindowDescription& installer_window_description();
