// The kit's property rules: page, tick, disabled, position and content.
#include <gtest/gtest.h>

#include "ui/control_rules.h"
#include "ui/description_lookup.h"
#include "ui/window_numbers.h"

namespace {

// Gives the control's state as the kit starts it, taken from the installer's own description.
ControlState start_of(std::uint32_t number) {
  return initial_state(*find_control(installer_window_description(), number));
}

TEST(ControlRules, PageChangesOnlyWithinOneToFour) {
  ControlState pages = start_of(ctl::xux);
  EXPECT_EQ(read_property(ControlType::选择夹EX, pages, pages::current).to_int(), 1);
  EXPECT_EQ(pages.page_count, 4);
  struct Case {
    std::int32_t written;
    std::int32_t shown;
    bool changed;
  };
  // Pages run from 1 to page_count (4). Writing 0, 5 or -1 leaves page 2 and reports no change,
  // and writing the page already shown also reports false.
  const Case cases[] = {{2, 2, true}, {0, 2, false}, {5, 2, false}, {-1, 2, false}, {2, 2, false},
                        {4, 4, true}, {3, 3, true},  {1, 1, true}};
  // The cases run in order on one state, so each starts from the page the previous case left.
  for (const Case& c : cases) {
    EXPECT_EQ(write_property(ControlType::选择夹EX, pages, pages::current, c.written), c.changed) << c.written;
    EXPECT_EQ(read_property(ControlType::选择夹EX, pages, pages::current).to_int(), c.shown) << c.written;
  }
  // A text is no page number.
  EXPECT_FALSE(write_property(ControlType::选择夹EX, pages, pages::current, Text("2")));
  // The rejected text leaves the last page written, 1.
  EXPECT_EQ(pages.page, 1);
}

TEST(ControlRules, TickAndDisabledAreFlags) {
  ControlState box = start_of(ctl::xy);
  EXPECT_EQ(read_property(ControlType::选择框EX, box, check::ticked).to_int(), 1);
  EXPECT_TRUE(write_property(ControlType::选择框EX, box, check::ticked, 0));
  EXPECT_EQ(read_property(ControlType::选择框EX, box, check::ticked).to_int(), 0);
  // Any non-zero value ticks, so 7 reads back as 1.
  EXPECT_TRUE(write_property(ControlType::选择框EX, box, check::ticked, 7));
  EXPECT_EQ(read_property(ControlType::选择框EX, box, check::ticked).to_int(), 1);
  EXPECT_EQ(start_of(ctl::diy).ticked, 0);

  // Disabled starts at 0 and works as a flag, and write_property returns whether the value
  // changed.
  ControlState button = start_of(ctl::an);
  EXPECT_EQ(read_property(ControlType::超级按钮EX, button, button::disabled).to_int(), 0);
  EXPECT_TRUE(write_property(ControlType::超级按钮EX, button, button::disabled, 1));
  EXPECT_EQ(read_property(ControlType::超级按钮EX, button, button::disabled).to_int(), 1);
  // Writing the value already held returns false, as it does for the page.
  EXPECT_FALSE(write_property(ControlType::超级按钮EX, button, button::disabled, 1));
  EXPECT_TRUE(write_property(ControlType::超级按钮EX, button, button::disabled, 0));
  EXPECT_EQ(read_property(ControlType::超级按钮EX, button, button::disabled).to_int(), 0);
}

TEST(ControlRules, PositionStaysBetweenZeroAndMaximum) {
  ControlState bar = start_of(ctl::进度条EX1);
  EXPECT_EQ(bar.position, 0);
  EXPECT_EQ(read_property(ControlType::进度条EX, bar, progress::maximum).to_int(), 100);
  // Positions are clamped to 0..maximum (100): 101 keeps 100 and -5 keeps 0.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{14, 14}, {100, 100}, {101, 100}, {-5, 0}, {57, 57}};
  // The return value is ignored here; only the kept position is checked.
  for (auto [written, kept] : cases) {
    write_property(ControlType::进度条EX, bar, progress::position, written);
    EXPECT_EQ(read_property(ControlType::进度条EX, bar, progress::position).to_int(), kept) << written;
  }
  // A smaller maximum pulls the position down with it.
  write_property(ControlType::进度条EX, bar, progress::maximum, 40);
  // The last position written was 57, so a maximum of 40 leaves 40.
  EXPECT_EQ(bar.position, 40);
}

TEST(ControlRules, ContentTextIsCopiedAndUnknownPropertiesAreEmpty) {
  ControlState edit = start_of(ctl::编辑框1);
  EXPECT_EQ(read_property(ControlType::编辑框EX, edit, edit::content).to_text(), "C:\\Program Files (x86)");
  Text folder = "D:\\Apps\\Vantiro";
  EXPECT_TRUE(write_property(ControlType::编辑框EX, edit, edit::content, folder));
  // Changing the caller's text afterwards must not reach the control, because the content holds
  // its own copy.
  folder[0] = 'E';
  EXPECT_EQ(read_property(ControlType::编辑框EX, edit, edit::content).to_text(), "D:\\Apps\\Vantiro");

  // Property 99 reads as a value that is neither text nor number.
  EXPECT_FALSE(read_property(ControlType::编辑框EX, edit, 99).is_text());
  EXPECT_FALSE(read_property(ControlType::编辑框EX, edit, 99).is_int());
  EXPECT_FALSE(write_property(ControlType::选择框EX, edit, button::disabled, 1));
  EXPECT_FALSE(read_property(ControlType::时钟, edit, 8).is_int());
}

// The caption is the text the control's window shows; the types whose property 8 is a number or
// the edit's content have none.
TEST(ControlRules, CaptionsAreTextsOfTheCaptionedTypesOnly) {
  const std::pair<std::uint32_t, int> captioned[] = {
      {ctl::标签EX3, label::caption}, {ctl::lul, plain_button::caption}, {ctl::xy, check::caption},
      {ctl::an, button::caption}};
  // Each of these four controls starts with a non-empty text, its caption. The caption reads back
  // as the description's text setting and can be rewritten.
  for (const auto& [number, caption] : captioned) {
    ControlDescription control = *find_control(installer_window_description(), number);
    ControlState state = initial_state(control);
    EXPECT_FALSE(state.text.empty()) << std::hex << number;
    // caption_property gives each type's caption property number, which must match the one each
    // case names.
    EXPECT_EQ(caption_property(control.type), caption) << std::hex << number;
    EXPECT_EQ(read_property(control.type, state, caption).to_text(), text_setting(control, caption))
        << std::hex << number;
    EXPECT_TRUE(write_property(control.type, state, caption, Text("新")));
    EXPECT_EQ(read_property(control.type, state, caption).to_text(), "新") << std::hex << number;
  }
  // These types have no caption, so caption_property gives an empty optional.
  for (ControlType type : {ControlType::进度条EX, ControlType::选择夹EX, ControlType::编辑框EX, ControlType::图片框EX,
                           ControlType::时钟, ControlType::ZIP压缩})
    EXPECT_FALSE(caption_property(type).has_value()) << static_cast<std::uint32_t>(type);
}

}  // namespace
