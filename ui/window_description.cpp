/*
 * Builds the installer window's description as fixed data. Small helpers make fonts, image sets
 * and controls, each with its property list in the order that control type stores it, and build()
 * fills in the window fields and appends every control in stored order. The description is made
 * once, on the first call to installer_window_description(), and every caller shares that one
 * object. Positions inside an image set matter, because Skin::image(set, i) looks entries up by
 * position.
 */
#include "ui/window_description.h"

#include "ui/window_numbers.h"

namespace {

constexpr std::int32_t kWhite = 0x00FFFFFF;
constexpr std::int32_t kBlack = 0x00000000;
constexpr std::int32_t kLightGrey = 0x00C0C0C0;  // RGB(192, 192, 192)

// COLORREF of an RGB triple.
constexpr std::int32_t rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The kit's six further font fields: weight, italic, underline, strike-out, character set
// (134, GB2312) and quality.
FontAsset font(const char* face, std::int32_t size) {
  // Weight 400 is FW_NORMAL. The size is stored as given, so font("宋体", 12) records 12 with the
  // same six further fields as every other font in this window.
  return FontAsset{face, size, {400, 0, 0, 0, 134, 0}};
}

// Only the label and the stems are set. Subsets stay empty and identifier stays 0 unless the
// caller changes them, as title_bar_buttons does.
ImageSet images(const char* label, std::vector<std::string> stems) {
  ImageSet set;
  set.label = label;
  set.images = std::move(stems);
  return set;
}

// The stock super-button skin in its 94 x 36 size (anz, 超级按钮EX1).
ImageSet super_button_94() {
  // Entries 0 to 3 are the super94 stems and entries 4 to 7 the super_small stems. The other
  // super-button skins below keep this eight-entry layout with different first four stems, so a
  // lookup by position finds the same kind of entry in each.
  return images("UIKIT默认皮肤_超级按钮",
                {"super94_normal", "super94_hover", "super94_down", "super94_disabled",
                 "super_small_normal", "super_small_hover", "super_small_down", "super_small_disabled"});
}

// Check-box skins: the full set (seven 15 x 15 states and the 17 x 17 focus ring) and the
// six-state set.
ImageSet check_box_full() {
  return images("", {"check_off", "check_off_hover", "check_on", "check_on_hover", "check_off_disabled",
                     "check_on_disabled", "check_down", "check_focus"});
}
// These are the first six entries of check_box_full in the same order, so position i names the
// same state in either set; only check_down and check_focus are left out.
ImageSet check_box_six() {
  return images("", {"check_off", "check_off_hover", "check_on", "check_on_hover", "check_off_disabled",
                     "check_on_disabled"});
}

// One set holds the box's four states followed by the menu and scroll-bar pieces. Since entries
// are read by position, inserting a stem shifts every later one.
ImageSet edit_box_skin() {
  return images("UIKIT默认皮肤_编辑框",
                {"edit_normal", "edit_hover", "edit_focus", "edit_disabled",
                 "menu_back", "menu_item_hover", "menu_separator",
                 "scroll_up", "scroll_up_hover", "scroll_up_down",
                 "scroll_down", "scroll_down_hover", "scroll_down_down",
                 "scroll_left", "scroll_left_hover", "scroll_left_down",
                 "scroll_right", "scroll_right_hover", "scroll_right_down",
                 "scroll_thumb_v", "scroll_thumb_v_hover", "scroll_thumb_v_down",
                 "scroll_thumb_h", "scroll_thumb_h_hover", "scroll_thumb_h_down"});
}

// The outer set has no label or images of its own. The two buttons travel as subsets, minimize
// first, each told apart by its identifier.
ImageSet title_bar_buttons() {
  ImageSet minimize = images("", {"title_min_normal", "title_min_hover", "title_min_down"});
  minimize.identifier = -3;
  ImageSet close = images("", {"title_close_normal", "title_close_hover", "title_close_down"});
  close.identifier = -1;
  ImageSet set;
  set.subsets = {minimize, close};
  return set;
}

// Events and properties start empty for the caller to fill. Parent 0 places the control on the
// window itself, and page 0 keeps it off the pages.
ControlDescription control(std::uint32_t number, ControlType type, const char* name, std::int32_t left,
                           std::int32_t top, std::int32_t width, std::int32_t height, std::uint32_t parent,
                           std::int32_t page) {
  ControlDescription c{};
  c.number = number;
  c.type = type;
  c.name = name;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.parent = parent;
  c.page = page;
  c.state_flags = 0;
  return c;
}

// Parents the control to xux and gives it one of the pages 1..4.
ControlDescription on_page(std::uint32_t number, ControlType type, const char* name, std::int32_t page,
                           std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  return control(number, type, name, left, top, width, height, ctl::xux, page);
}

ControlDescription text_label(std::uint32_t number, const char* name, std::int32_t page, std::int32_t left,
                         std::int32_t top, std::int32_t width, std::int32_t height, const char* caption,
                         FontAsset face, std::int32_t colour) {
  // The order matters: link stays last, which the licence label relies on when it overwrites
  // properties.back().
  ControlDescription c = on_page(number, ControlType::标签EX, name, page, left, top, width, height);
  c.properties = {{label::caption, Text(caption)}, {label::font, std::move(face)}, {label::colour, colour},
                  {label::link, 0}};
  return c;
}

ControlDescription check_box(std::uint32_t number, const char* name, std::int32_t page, std::int32_t left,
                             std::int32_t top, std::int32_t width, std::int32_t height, const char* caption,
                             std::int32_t ticked, ImageSet skin, std::int32_t colour) {
  // Colour is the last property, which is what lets the diy arrow drop it with pop_back.
  ControlDescription c = on_page(number, ControlType::选择框EX, name, page, left, top, width, height);
  c.properties = {{check::caption, Text(caption)}, {check::ticked, ticked}, {check::skin, std::move(skin)},
                  {check::colour, colour}};
  return c;
}

ControlDescription super_button(std::uint32_t number, const char* name, std::int32_t page, std::int32_t left,
                                std::int32_t top, std::int32_t width, std::int32_t height,
                                const char* caption, ImageSet skin, FontAsset face, std::int32_t colour) {
  // Disabled starts at 0, so every super button is enabled when the window is built.
  ControlDescription c = on_page(number, ControlType::超级按钮EX, name, page, left, top, width, height);
  c.properties = {{button::caption, Text(caption)}, {button::skin, std::move(skin)}, {button::font, std::move(face)},
                  {button::colour, colour}, {button::disabled, 0}};
  return c;
}

WindowDescription build() {
  WindowDescription w{};
  w.number = kMainWindow;
  w.left = 50;
  w.top = 50;
  w.width = 560;
  w.height = 419;
  w.caption = "Vorn";
  w.icon = "window_icon.ico";
  w.background = kWhite;
  w.maximize_box = false;
  w.minimize_box = true;
  w.control_box = false;
  w.centred = true;
  w.movable = true;
  w.esc_closes = true;
  w.enter_moves_focus = false;
  w.f1_help = false;
  w.taskbar = true;
  // Event numbers are per owner: created is 0, like click, and the two are told apart by whether
  // the binding sits on the window or on a control.
  w.events = {{evt::created, HandlerId::on_main_window_created},
              {evt::destroyed, HandlerId::on_main_window_destroyed}};

  // Controls are appended in stored order, so moving a push_back changes the order in which the
  // encoder writes them.
  auto& c = w.controls;

  ControlDescription startup = check_box(ctl::开机启动, "开机启动", kCustomPage, 232, 92, 71, 24, "开机启动", 1,
                                         check_box_six(), kBlack);
  c.push_back(startup);

  // Parent 0 and page 0 put the unzipper on the window rather than on a page. Its only binding is
  // the progress event, which carries one integer.
  ControlDescription zip = control(ctl::ZIP压缩1, ControlType::ZIP压缩, "ZIP压缩1", 136, 128, 26, 26, 0, 0);
  zip.events = {{evt::progress, HandlerId::on_unzip_progress}};
  c.push_back(zip);

  // The logo is the logo.png asset file, drawn over the single-entry picture_box skin.
  ControlDescription logo = control(ctl::logo, ControlType::图片框EX, "logo", 191, 64, 177, 152, 0, 0);
  logo.properties = {{8, 1}, {picture::file, AssetFile{"logo.png"}}, {picture::skin, images("", {"picture_box"})}};
  c.push_back(logo);

  // Interval 0 equals the field's default, and no event is bound to this timer.
  ControlDescription timer = control(ctl::时钟1, ControlType::时钟, "时钟1", 512, 12, 24, 24, ctl::xux, 0);
  timer.timer_interval = 0;
  c.push_back(timer);

  ControlDescription launch = super_button(ctl::超级按钮EX1, "超级按钮EX1", kFinishedPage, 164, 56, 232, 56, "立即体验",
                                           super_button_94(), font("微软雅黑", 24), kWhite);
  launch.events = {{evt::click, HandlerId::on_launch_clicked}};

  // The button is appended only after its click binding is set, since push_back stores a copy of a
  // named object.
  c.push_back(launch);
  c.push_back(text_label(ctl::标签EX4, "标签EX4", kProgressPage, 8, 42, 72, 24, "正在安装：", font("宋体", 12), kBlack));

  // With position 0 and maximum 100, the bar starts empty on a 0..100 range.
  ControlDescription progress = on_page(ctl::进度条EX1, ControlType::进度条EX, "进度条EX1", kProgressPage, 8, 83, 543, 16);
  progress.properties = {{progress::position, 0}, {progress::maximum, 100}};
  c.push_back(progress);

  ControlDescription back = super_button(
      ctl::fx, "fx", kCustomPage, 332, 117, 94, 36, "返回",
      images("UIKIT默认皮肤_超级按钮",
             {"light58_normal", "light58_hover", "light58_down", "light94_disabled", "super_small_normal",
              "super_small_hover", "super_small_down", "super_small_disabled"}),
      font("微软雅黑", 16), kBlack);
  back.events = {{evt::click, HandlerId::on_back_clicked}};
  c.push_back(back);

  ControlDescription install_now = super_button(ctl::anz, "anz", kCustomPage, 441, 117, 94, 36, "立即安装",
                                                super_button_94(), font("微软雅黑", 16), kWhite);
  install_now.events = {{evt::click, HandlerId::on_install_now_clicked}};
  c.push_back(install_now);

  c.push_back(check_box(ctl::开始菜单, "开始菜单", kCustomPage, 116, 92, 112, 24, "创建程序菜单组", 1, check_box_six(),
                        kBlack));
  // 创建图标 takes the full check-box set with the focus ring, while the other two custom-page boxes
  // take the six-state set.
  c.push_back(check_box(ctl::创建图标, "创建图标", kCustomPage, 16, 92, 96, 24, "创建桌面图标", 1, check_box_full(),
                        kBlack));

  ControlDescription browse = on_page(ctl::lul, ControlType::按钮EX, "lul", kCustomPage, 488, 52, 56, 26);
  browse.properties = {{plain_button::caption, Text("浏览")},
                       {plain_button::skin,
                        images("默认皮肤按钮", {"button_normal", "button_hover", "button_down", "button_back"})},
                       {plain_button::font, font("宋体", 12)},
                       {plain_button::colour, kBlack}};
  browse.events = {{evt::click, HandlerId::on_browse_clicked}};
  c.push_back(browse);

  ControlDescription folder = on_page(ctl::编辑框1, ControlType::编辑框EX, "编辑框1", kCustomPage, 16, 52, 475, 26);
  folder.properties = {{edit::content, Text("C:\\Program Files (x86)")}, {edit::skin, edit_box_skin()},
                       {edit::font, font("宋体", 12)}, {edit::colour, kBlack}};
  c.push_back(folder);

  c.push_back(text_label(ctl::标签EX3, "标签EX3", kCustomPage, 9, 19, 88, 24, "安装位置：", font("@微软雅黑", 14), kBlack));

  // The box starts unticked, with a two-image skin: diy_off first, then diy_on.
  ControlDescription arrow = check_box(ctl::diy, "diy", kStartPage, 537, 132, 16, 24, "UIKIT选择框", 0,
                                       images("", {"diy_off", "diy_on"}), kBlack);
  arrow.properties.pop_back();  // no text colour: the caption is never seen
  arrow.events = {{evt::click, HandlerId::on_custom_box_clicked}};
  c.push_back(arrow);

  ControlDescription custom = text_label(ctl::标签EX2, "标签EX2", kStartPage, 463, 132, 74, 24, "自定义安装", font("宋体", 12),
                                    kLightGrey);
  // Labels have no click binding here, so this one reacts to left_down, which carries two integer
  // arguments.
  custom.events = {{evt::left_down, HandlerId::on_custom_label_clicked}};
  c.push_back(custom);

  ControlDescription quick = super_button(
      ctl::an, "an", kStartPage, 132, 47, 296, 72, "快速安装",
      images("UIKIT默认皮肤_超级按钮",
             {"super267_normal", "super267_hover", "super267_down", "super267_disabled", "super_small_normal",
              "super_small_hover", "super_small_down", "super_small_disabled"}),
      font("微软雅黑", 28), kWhite);
  quick.events = {{evt::click, HandlerId::on_quick_install_clicked}};
  c.push_back(quick);

  ControlDescription agree = check_box(ctl::xy, "xy", kStartPage, 10, 132, 85, 24, "阅读并接受", 1, check_box_full(),
                                       kLightGrey);
  agree.state_flags = 0x10;
  agree.events = {{evt::click, HandlerId::on_agreement_clicked}};
  c.push_back(agree);

  // rgb puts red in the low byte, so rgb(0, 136, 255) gives 0x00FF8800, the link's normal colour.
  ControlDescription licence = text_label(ctl::标签EX1, "标签EX1", kStartPage, 91, 132, 80, 24, "用户许可协议", font("宋体", 12),
                                     rgb(0, 136, 255));
  licence.state_flags = 0x10;
  // This replaces the link entry that text_label added last, turning link on so that the hot and
  // pressed colours below take effect.
  licence.properties.back() = {label::link, 1};
  licence.properties.push_back({label::hot_colour, rgb(0, 96, 192)});
  licence.properties.push_back({label::pressed_colour, rgb(144, 0, 255)});
  c.push_back(licence);

  // The control starts on kStartPage, and the four titles follow pages 1 to 4 in order, matching
  // kStartPage through kFinishedPage.
  ControlDescription pages = control(ctl::xux, ControlType::选择夹EX, "xux", 0, 252, 560, 216, 0, 0);
  pages.properties = {{pages::current, kStartPage},
                      {9, 2},
                      {pages::header_width, 95},
                      {pages::header_strip, 40},
                      {13, 20},
                      {14, 20},
                      {pages::skin, images("UIKIT默认皮肤_选择夹",
                                  {"tab_page", "tab_header", "tab_arrows", "tab_close", "tab_close_hover"})},
                      {pages::header_font, font("宋体", 12)},
                      {pages::titles, std::vector<PageInfo>{{"安装"}, {"自定义"}, {"成功"}, {"进度条"}}}};
  c.push_back(pages);

  // The frame is appended last. Its icon is the same file as the window's icon, and its title text
  // differs from the window caption.
  ControlDescription frame = control(ctl::窗口EX1, ControlType::窗口EX, "窗口EX1", 0, 0, 48, 48, 0, 0);
  frame.properties = {{frame::skin, images("uikit默认窗口皮肤", {"window_skin"})},
                      {frame::title_buttons, title_bar_buttons()},
                      {18, 0},
                      {frame::title_font, font("宋体", 12)},
                      {frame::icon, AssetFile{"window_icon.ico"}},
                      {frame::title, Text("Vantiro安装程序v1.0")}};
  c.push_back(frame);
  return w;
}

}  // namespace

const WindowDescription& installer_window_description() {
  // A function-local static is built on the first call, and C++11 runs that initialisation once
  // even across threads. Every later call returns the same object, which lives until the program
  // ends.
  static const WindowDescription description = build();
  return description;
}
