// The installer window's description table: numbers, order, pages, places, texts, fonts,
// colours, initial states and bound events.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ui/description_lookup.h"
#include "ui/window_description.h"
#include "ui/window_numbers.h"

namespace {

// Every test reads the same description through this one accessor.
const WindowDescription& window() { return installer_window_description(); }

// Looks a control up by number and records a failed expectation, printed in hex, when nothing
// matches. It then returns a static default-constructed description, so the calling test keeps
// running against default values instead of dereferencing null.
const ControlDescription& control(std::uint32_t number) {
  const ControlDescription* c = find_control(window(), number);
  EXPECT_NE(c, nullptr) << std::hex << number;
  static const ControlDescription none{};
  return c ? *c : none;
}

// Builds a Text one byte at a time from plain numbers, so the expected code page 936 text does not
// depend on how the compiler encodes string literals. Each value is cast to char, so 0xBF stays
// the single byte 0xBF.
Text bytes(std::initializer_list<unsigned> b) {
  Text t;
  for (unsigned x : b) t.push_back(static_cast<char>(x));
  return t;
}

// Looks up the window's bindings by event numbers 0 and 2. The size check then rules out a third
// binding.
TEST(WindowDescription, WindowSettings) {
  const WindowDescription& w = window();
  EXPECT_EQ(w.number, 0x52010001u);
  EXPECT_EQ(w.width, 560);
  EXPECT_EQ(w.height, 419);
  EXPECT_EQ(w.caption, "Vorn");
  EXPECT_EQ(w.background, 0x00FFFFFFu);
  EXPECT_TRUE(w.minimize_box);
  EXPECT_FALSE(w.maximize_box);
  EXPECT_FALSE(w.control_box);
  EXPECT_TRUE(w.centred);
  EXPECT_TRUE(w.movable);
  EXPECT_TRUE(w.esc_closes);
  EXPECT_FALSE(w.enter_moves_focus);
  EXPECT_FALSE(w.f1_help);
  EXPECT_TRUE(w.taskbar);
  EXPECT_EQ(bound_handler(w.events, 0), HandlerId::on_main_window_created);
  EXPECT_EQ(bound_handler(w.events, 2), HandlerId::on_main_window_destroyed);
  EXPECT_EQ(w.events.size(), 2u);
}

// The stored order is compared whole, so inserting, dropping or swapping any control fails the
// first check.
TEST(WindowDescription, StoredOrderAndCreationOrder) {
  const std::vector<std::uint32_t> stored = {
      ctl::开机启动, ctl::ZIP压缩1, ctl::logo, ctl::时钟1, ctl::超级按钮EX1, ctl::标签EX4, ctl::进度条EX1,
      ctl::fx,       ctl::anz,     ctl::开始菜单, ctl::创建图标, ctl::lul, ctl::编辑框1, ctl::标签EX3,
      ctl::diy,      ctl::标签EX2, ctl::an,   ctl::xy,     ctl::标签EX1, ctl::xux, ctl::窗口EX1};
  std::vector<std::uint32_t> actual;
  for (const auto& c : window().controls) actual.push_back(c.number);
  EXPECT_EQ(actual, stored);

  // Created in reverse: the frame first, and the page control before everything on it.
  std::set<std::uint32_t> created;
  // Walking backwards, a control with a nonzero parent must find that parent already in created. A
  // parent stored before its child would therefore fail here.
  for (auto it = window().controls.rbegin(); it != window().controls.rend(); ++it) {
    if (it->parent) {
      EXPECT_TRUE(created.count(it->parent)) << it->name;
    }
    created.insert(it->number);
  }
  // Pins 窗口EX1 as the last stored entry, which makes it the first one the reverse walk meets.
  EXPECT_EQ(window().controls.back().number, ctl::窗口EX1);
}

// One expected row per control. page and on_pages are independent: 时钟1 has page 0 yet must be
// parented to xux. Rows with on_pages false must have parent 0.
struct Place {
  std::uint32_t number;
  const char* name;
  ControlType type;
  std::int32_t page, left, top, width, height;
  bool on_pages;
};

TEST(WindowDescription, NumbersTypesPagesPlacesSizes) {
  const Place places[] = {
      {0x16010005, "窗口EX1", ControlType::窗口EX, 0, 0, 0, 48, 48, false},
      {0x16010015, "xux", ControlType::选择夹EX, 0, 0, 252, 560, 216, false},
      {0x1601004A, "logo", ControlType::图片框EX, 0, 191, 64, 177, 152, false},
      {0x1601005D, "ZIP压缩1", ControlType::ZIP压缩, 0, 136, 128, 26, 26, false},
      {0x1601001D, "an", ControlType::超级按钮EX, 1, 132, 47, 296, 72, true},
      {0x1601001C, "xy", ControlType::选择框EX, 1, 10, 132, 85, 24, true},
      {0x1601001B, "标签EX1", ControlType::标签EX, 1, 91, 132, 80, 24, true},
      {0x16010021, "标签EX2", ControlType::标签EX, 1, 463, 132, 74, 24, true},
      {0x16010022, "diy", ControlType::选择框EX, 1, 537, 132, 16, 24, true},
      {0x16010024, "标签EX3", ControlType::标签EX, 2, 9, 19, 88, 24, true},
      {0x16010027, "编辑框1", ControlType::编辑框EX, 2, 16, 52, 475, 26, true},
      {0x16010028, "lul", ControlType::按钮EX, 2, 488, 52, 56, 26, true},
      {0x16010029, "创建图标", ControlType::选择框EX, 2, 16, 92, 96, 24, true},
      {0x1601002A, "开始菜单", ControlType::选择框EX, 2, 116, 92, 112, 24, true},
      {0x16012270, "开机启动", ControlType::选择框EX, 2, 232, 92, 71, 24, true},
      {0x1601002C, "fx", ControlType::超级按钮EX, 2, 332, 117, 94, 36, true},
      {0x1601002B, "anz", ControlType::超级按钮EX, 2, 441, 117, 94, 36, true},
      {0x16010039, "标签EX4", ControlType::标签EX, 3, 8, 42, 72, 24, true},
      {0x16010038, "进度条EX1", ControlType::进度条EX, 3, 8, 83, 543, 16, true},
      {0x1601003A, "超级按钮EX1", ControlType::超级按钮EX, 4, 164, 56, 232, 56, true},
      {0x1601003E, "时钟1", ControlType::时钟, 0, 512, 12, 24, 24, true},
  };
  // The table must cover every control, so a control added to the description without a row fails
  // here instead of going unchecked.
  ASSERT_EQ(window().controls.size(), std::size(places));
  int on_xux = 0;
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    const ControlDescription& c = control(p.number);
    EXPECT_EQ(c.name, p.name);
    EXPECT_EQ(c.type, p.type);
    EXPECT_EQ(c.page, p.page);
    EXPECT_EQ(c.left, p.left);
    EXPECT_EQ(c.top, p.top);
    EXPECT_EQ(c.width, p.width);
    EXPECT_EQ(c.height, p.height);
    // A control either hangs on xux or has no parent at all; no other parent number is accepted.
    EXPECT_EQ(c.parent, p.on_pages ? ctl::xux : 0u);
    // The bool adds 1 or 0, so this counts the rows that must sit on xux.
    on_xux += p.on_pages;
    // Every page control lies within the visible page area, y = 252 to 419 of the window.
    if (p.page) {
      // top is taken relative to the page area that starts at 252. For example, 进度条EX1 on page 3
      // gives 252 + 83 + 16 = 351, which is within 419.
      EXPECT_LE(252 + p.top + p.height, 419);
    }
  }
  // 21 rows minus the four with on_pages false (窗口EX1, xux, logo, ZIP压缩1) gives 17.
  EXPECT_EQ(on_xux, 17);
}

TEST(WindowDescription, TextsAreCodePage936) {
  // Spot checks against the GBK bytes, so a wrong execution character set shows here.
  EXPECT_EQ(text_setting(control(ctl::an), 8), bytes({0xBF, 0xEC, 0xCB, 0xD9, 0xB0, 0xB2, 0xD7, 0xB0}));
  // text_setting takes a property number: 8 holds the text for most controls below, while 窗口EX1
  // uses 33.
  EXPECT_EQ(text_setting(control(ctl::标签EX3), 8), bytes({0xB0, 0xB2, 0xD7, 0xB0, 0xCE, 0xBB, 0xD6, 0xC3, 0xA3, 0xBA}));
  // The font face is stored as raw code page 936 bytes too, checked here through property 12 of
  // 标签EX1.
  EXPECT_EQ(font_setting(control(ctl::标签EX1), 12)->face, bytes({0xCB, 0xCE, 0xCC, 0xE5}));

  // These expectations are source literals, so they only equal the stored bytes when literals are
  // compiled as code page 936. The byte spot checks above pin that down.
  const std::map<std::uint32_t, const char*> captions = {
      {ctl::an, "快速安装"},       {ctl::xy, "阅读并接受"},       {ctl::标签EX1, "用户许可协议"},
      {ctl::标签EX2, "自定义安装"}, {ctl::diy, "UIKIT选择框"},     {ctl::标签EX3, "安装位置："},
      {ctl::编辑框1, "C:\\Program Files (x86)"},                  {ctl::lul, "浏览"},
      {ctl::创建图标, "创建桌面图标"}, {ctl::开始菜单, "创建程序菜单组"}, {ctl::开机启动, "开机启动"},
      {ctl::fx, "返回"},            {ctl::anz, "立即安装"},        {ctl::标签EX4, "正在安装："},
      {ctl::超级按钮EX1, "立即体验"}};
  for (const auto& [number, caption] : captions) EXPECT_EQ(text_setting(control(number), 8), caption) << caption;
  EXPECT_EQ(text_setting(control(ctl::窗口EX1), 33), "Vantiro安装程序v1.0");

  // std::get throws bad_variant_access if property 21 holds another alternative, and gtest reports
  // that as a failure of this test.
  const Setting* pages = find_setting(control(ctl::xux), 21);
  ASSERT_NE(pages, nullptr);
  const auto& list = std::get<std::vector<PageInfo>>(*pages);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].title, "安装");
  EXPECT_EQ(list[1].title, "自定义");
  EXPECT_EQ(list[2].title, "成功");
  EXPECT_EQ(list[3].title, "进度条");
}

TEST(WindowDescription, FontsAndColours) {
  // The font property number depends on the control: 24 for 窗口EX1, 17 for xux and the buttons, 12
  // for the labels, 19 for 编辑框1, 10 for lul.
  struct FontCase {
    std::uint32_t number;
    int property;
    const char* face;
    int size;
  };
  const FontCase fonts[] = {
      {ctl::窗口EX1, 24, "宋体", 12}, {ctl::xux, 17, "宋体", 12},        {ctl::标签EX1, 12, "宋体", 12},
      {ctl::标签EX2, 12, "宋体", 12}, {ctl::标签EX4, 12, "宋体", 12},    {ctl::编辑框1, 19, "宋体", 12},
      {ctl::lul, 10, "宋体", 12},     {ctl::标签EX3, 12, "@微软雅黑", 14}, {ctl::fx, 17, "微软雅黑", 16},
      {ctl::anz, 17, "微软雅黑", 16}, {ctl::超级按钮EX1, 17, "微软雅黑", 24}, {ctl::an, 17, "微软雅黑", 28},
  };
  for (const FontCase& f : fonts) {
    const FontAsset* font = font_setting(control(f.number), f.property);
    ASSERT_NE(font, nullptr) << f.face;
    EXPECT_EQ(font->face, f.face);
    EXPECT_EQ(font->size, f.size);
    // Besides face and size, every font listed here carries exactly six further values in more.
    EXPECT_EQ(font->more.size(), 6u);
  }
  // The check boxes take the kit's default font: none stored.
  for (std::uint32_t n : {ctl::xy, ctl::diy, ctl::创建图标, ctl::开始菜单, ctl::开机启动})
    for (const auto& p : control(n).properties) EXPECT_FALSE(std::holds_alternative<FontAsset>(p.value));

  struct ColourCase {
    std::uint32_t number;
    int property;
    std::int32_t colour;
  };
  // A control may appear once per colour property, as 标签EX1 does with 13, 18 and 19.
  const ColourCase colours[] = {
      {ctl::an, 18, 0x00FFFFFF},     {ctl::anz, 18, 0x00FFFFFF},    {ctl::超级按钮EX1, 18, 0x00FFFFFF},
      {ctl::fx, 18, 0},              {ctl::xy, 13, 0x00C0C0C0},     {ctl::标签EX2, 13, 0x00C0C0C0},
      {ctl::标签EX1, 13, 0x00FF8800}, {ctl::标签EX1, 18, 0x00C06000}, {ctl::标签EX1, 19, 0x00FF0090},
      {ctl::标签EX3, 13, 0},         {ctl::标签EX4, 13, 0},         {ctl::编辑框1, 20, 0},
      {ctl::lul, 11, 0},             {ctl::创建图标, 13, 0},        {ctl::开始菜单, 13, 0},
      {ctl::开机启动, 13, 0},
  };
  // The fallback -1 matches no expected colour, so a missing property fails instead of passing by
  // chance.
  for (const ColourCase& c : colours)
    EXPECT_EQ(int_setting(control(c.number), c.property, -1), c.colour) << control(c.number).name;
  // COLORREF 0x00FF8800 is RGB(0, 136, 255): red in the low byte.
  std::int32_t rest = int_setting(control(ctl::标签EX1), 13, 0);
  EXPECT_EQ(rest & 0xFF, 0);
  EXPECT_EQ((rest >> 8) & 0xFF, 136);
  EXPECT_EQ((rest >> 16) & 0xFF, 255);
  // Each fallback (0, then 1) is the opposite of the expected value, so an absent property 17
  // fails on either label.
  EXPECT_EQ(int_setting(control(ctl::标签EX1), 17, 0), 1);
  EXPECT_EQ(int_setting(control(ctl::标签EX2), 17, 1), 0);
}

TEST(WindowDescription, InitialStates) {
  // Property 10 must be 1 on these four check boxes and 0 on diy. The fallback -1 makes an absent
  // setting fail.
  for (std::uint32_t n : {ctl::xy, ctl::创建图标, ctl::开始菜单, ctl::开机启动})
    EXPECT_EQ(int_setting(control(n), 10, -1), 1) << control(n).name;
  EXPECT_EQ(int_setting(control(ctl::diy), 10, -1), 0);
  // Property 22 must be explicitly 0 on all four 超级按钮EX controls.
  for (std::uint32_t n : {ctl::an, ctl::anz, ctl::fx, ctl::超级按钮EX1}) EXPECT_EQ(int_setting(control(n), 22, -1), 0);
  EXPECT_EQ(int_setting(control(ctl::进度条EX1), 8, -1), 0);
  EXPECT_EQ(int_setting(control(ctl::进度条EX1), 10, -1), 100);
  const ControlDescription& pages = control(ctl::xux);
  EXPECT_EQ(int_setting(pages, 8, -1), 1);
  EXPECT_EQ(int_setting(pages, 9, -1), 2);  // headers at the bottom
  EXPECT_EQ(int_setting(pages, 11, -1), 95);
  // Property 12 (40) is subtracted below from xux's bottom edge: 252 + 216 - 40 = 428, which is at
  // least the window height 419.
  EXPECT_EQ(int_setting(pages, 12, -1), 40);
  EXPECT_EQ(int_setting(pages, 13, -1), 20);
  EXPECT_EQ(int_setting(pages, 14, -1), 20);
  // The header strip lies wholly below the window's lower edge.
  EXPECT_GE(pages.top + pages.height - int_setting(pages, 12, 0), window().height);
  EXPECT_EQ(int_setting(control(ctl::窗口EX1), 18, -1), 0);  // no edge sizing
  EXPECT_EQ(int_setting(control(ctl::logo), 8, -1), 1);       // stretched
  // 时钟1 is stored with a zero interval.
  EXPECT_EQ(control(ctl::时钟1).timer_interval, 0);
  // Every control's state_flags is checked: 0x10 on xy and 标签EX1, 0 on all the others.
  for (const auto& c : window().controls) {
    std::uint32_t expected = c.number == ctl::xy || c.number == ctl::标签EX1 ? 0x10u : 0u;
    EXPECT_EQ(c.state_flags, expected) << c.name;
  }
}

TEST(WindowDescription, BoundEventsAndNoOthers) {
  struct Binding {
    std::uint32_t number;
    std::int32_t event;
    HandlerId handler;
  };
  const Binding bindings[] = {
      {ctl::ZIP压缩1, 1, HandlerId::on_unzip_progress},
      {ctl::an, 0, HandlerId::on_quick_install_clicked},
      {ctl::anz, 0, HandlerId::on_install_now_clicked},
      {ctl::xy, 0, HandlerId::on_agreement_clicked},
      {ctl::标签EX2, 4, HandlerId::on_custom_label_clicked},
      {ctl::diy, 0, HandlerId::on_custom_box_clicked},
      {ctl::fx, 0, HandlerId::on_back_clicked},
      {ctl::lul, 0, HandlerId::on_browse_clicked},
      {ctl::超级按钮EX1, 0, HandlerId::on_launch_clicked},
  };
  // The total across all controls must equal the table size. Since each row names a distinct
  // control and event pair and must be found, no unlisted binding can exist.
  std::size_t total = 0;
  for (const auto& c : window().controls) total += c.events.size();
  EXPECT_EQ(total, std::size(bindings));
  for (const Binding& b : bindings) EXPECT_EQ(bound_handler(control(b.number).events, b.event), b.handler);
  // The label has no click: its handler hangs on the button going down.
  EXPECT_EQ(bound_handler(control(ctl::标签EX2).events, 0), HandlerId::none);
  // 标签EX1 carries no event 0 binding either.
  EXPECT_EQ(bound_handler(control(ctl::标签EX1).events, 0), HandlerId::none);
}

}  // namespace
