// The window's run-time part under Wine: loading order and the created event, property access
// by window and control number, page changes, what the screen shows after a page change made
// while a handler holds the thread, the progress bar's immediate repaint, and the destroyed event
// while the controls are still readable.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "pixels.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/window_registry.h"
#include "support/window_search.h"
#include "ui/description_format/stored_window.h"
#include "ui/description_lookup.h"
#include "ui/installer_window.h"
#include "ui/window_description.h"
#include "ui/window_numbers.h"

namespace {

// What the screen shows of the window at this moment: read from the screen, so only what has
// reached the display counts, not what the window would paint if asked.
Pixels screen_of(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return draw_into_pixels(r.right - r.left, r.bottom - r.top, [&](HDC dc) {
    HDC screen = GetDC(nullptr);
    BitBlt(dc, 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
  });
}

struct Seen {
  int created = 0;
  bool visible_in_created = true;
  Text folder_in_created;
  int destroyed = 0;
  Text folder_in_destroyed;
  int clicks = 0;
  // Taken inside the click handler of 快速安装: the pages it switched to, and the screen after each.
  std::vector<int> pages;
  std::vector<Pixels> screens;
  // The arguments of the left-button event of 自定义安装.
  EventArgs label_down;
};
Seen seen;

EventResult created(const EventArgs&) {
  ++seen.created;
  HWND window = FindWindowW(L"UIKIT.Window", L"Vorn");
  seen.visible_in_created = window && IsWindowVisible(window);
  seen.folder_in_created = get_control_property(kMainWindow, ctl::编辑框1, edit::content, -1).to_text();
  set_control_property(kMainWindow, ctl::编辑框1, edit::content, -1, Text("D:\\Apps\\Vantiro"));
  return std::nullopt;
}

EventResult destroyed(const EventArgs&) {
  ++seen.destroyed;
  seen.folder_in_destroyed = get_control_property(kMainWindow, ctl::编辑框1, edit::content, -1).to_text();
  return std::nullopt;
}

EventResult label_pressed(const EventArgs& args) {
  seen.label_down = args;
  return std::nullopt;
}

EventResult clicked(const EventArgs&) {
  ++seen.clicks;
  return std::nullopt;
}

// The pages that the click handler of 快速安装 shows in turn, as the install and its completion
// steps do, and as every other page change would, without the message loop running in between.
constexpr int kPagesInTurn[] = {3, 4, 2, 3, 1};

EventResult show_pages_holding_the_thread(const EventArgs&) {
  HWND window = FindWindowW(L"UIKIT.Window", L"Vorn");
  for (int page : kPagesInTurn) {
    set_control_property(kMainWindow, ctl::xux, pages::current, -1, page);
    if (page == 3) set_control_property(kMainWindow, ctl::进度条EX1, progress::position, -1, 42);
    seen.pages.push_back(page);
    seen.screens.push_back(screen_of(window));
  }
  return std::nullopt;
}

BoundHandler handlers(HandlerId id) {
  switch (id) {
    case HandlerId::on_quick_install_clicked: return show_pages_holding_the_thread;
    case HandlerId::on_main_window_created: return created;
    case HandlerId::on_main_window_destroyed: return destroyed;
    case HandlerId::on_back_clicked: return clicked;
    case HandlerId::on_custom_label_clicked: return label_pressed;
    default: return nullptr;
  }
}

HWND child_by_caption(HWND window, const wchar_t* caption) {
  using namespace test_support;
  return find_child(window, [&](HWND h) { return window_text(h) == caption; });
}

// A control on the page control, by its window class.
HWND child_by_class(HWND window, const wchar_t* name) {
  return FindWindowExW(FindWindowExW(window, nullptr, L"UIKIT.Tab", nullptr), nullptr, name, nullptr);
}

void pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seen = Seen{};
    window_ = std::make_unique<InstallerWindow>(loaded_, handlers);
    ASSERT_TRUE(window_->load());
    hwnd_ = window_->hwnd();
    pump();
  }
  void TearDown() override {
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
    window_->run();  // returns at the quit message the destroyed window posts
    window_.reset();
  }
  // The window as the installer builds it: from the stored block in this program.
  LoadedDescription loaded_ = load_stored_window(installer_window_block(), kMainWindow);
  std::unique_ptr<InstallerWindow> window_;
  HWND hwnd_ = nullptr;
};

TEST_F(WindowTest, CreatedEventRunsBeforeTheWindowShowsCentredOnPageOne) {
  EXPECT_EQ(seen.created, 1);
  EXPECT_FALSE(seen.visible_in_created);
  EXPECT_EQ(seen.folder_in_created, "C:\\Program Files (x86)");
  EXPECT_TRUE(IsWindowVisible(hwnd_));
  RECT r;
  GetWindowRect(hwnd_, &r);
  EXPECT_EQ(r.right - r.left, 560);
  EXPECT_EQ(r.bottom - r.top, 419);
  EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 560) / 2);
  EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 419) / 2);
  LONG style = GetWindowLongW(hwnd_, GWL_STYLE);
  EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_SYSMENU));
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(GetWindowLongW(hwnd_, GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_NE(SendMessageW(hwnd_, WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_NE(SendMessageW(hwnd_, WM_GETICON, ICON_SMALL, 0), 0);

  EXPECT_EQ(get_control_property(kMainWindow, ctl::编辑框1, edit::content, -1).to_text(), "D:\\Apps\\Vantiro");
  EXPECT_TRUE(IsWindowVisible(child_by_caption(hwnd_, L"快速安装")));
  EXPECT_FALSE(IsWindowVisible(child_by_caption(hwnd_, L"立即安装")));
  EXPECT_EQ(get_control_property(kMainWindow, ctl::xux, pages::current, -1).to_int(), 1);
}

TEST_F(WindowTest, PagesChangeOnlyWithinOneToFour) {
  HWND quick = child_by_caption(hwnd_, L"快速安装");
  HWND install = child_by_caption(hwnd_, L"立即安装");
  HWND launch = child_by_caption(hwnd_, L"立即体验");
  for (int outside : {0, 5, -1}) {
    set_control_property(kMainWindow, ctl::xux, pages::current, -1, outside);
    EXPECT_EQ(get_control_property(kMainWindow, ctl::xux, pages::current, -1).to_int(), 1) << outside;
    EXPECT_TRUE(IsWindowVisible(quick)) << outside;
  }
  set_control_property(kMainWindow, ctl::xux, pages::current, -1, 2);
  EXPECT_FALSE(IsWindowVisible(quick));
  EXPECT_TRUE(IsWindowVisible(install));
  set_control_property(kMainWindow, ctl::xux, pages::current, -1, 4);
  EXPECT_FALSE(IsWindowVisible(install));
  EXPECT_TRUE(IsWindowVisible(launch));
}

// A page change made while a handler holds the thread reaches the screen before the property
// write returns: within the page control's visible area, every control of the page shown has
// drawn itself, and where a control of another page lay (outside the new page's controls) the
// screen shows the window's background.
TEST_F(WindowTest, PageChangeInsideAHandlerReachesTheScreenAtOnce) {
  HWND quick = child_by_caption(hwnd_, L"快速安装");
  ASSERT_NE(quick, nullptr);
  // The click of 快速安装 as the mouse gives it; its handler runs inside this call.
  SendMessageW(quick, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SendMessageW(quick, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  ASSERT_EQ(seen.pages.size(), std::size(kPagesInTurn));

  const WindowDescription& window = loaded_.window;
  const ControlDescription* pages = find_control(window, ctl::xux);
  ASSERT_NE(pages, nullptr);
  HWND tab = FindWindowExW(hwnd_, nullptr, L"UIKIT.Tab", nullptr);
  RECT client;
  GetClientRect(tab, &client);
  Pixels background = draw_into_pixels(client.right, client.bottom,
                                       [&](HDC dc) { window_->copy_background(dc, tab, client); });
  // The part of the page control inside the window.
  const int seen_height = std::min<int>(client.bottom, window.height - pages->top);

  for (std::size_t i = 0; i < seen.pages.size(); ++i) {
    const int page = seen.pages[i];
    const Pixels& screen = seen.screens[i];
    ASSERT_EQ(screen.width, window.width);
    auto differs = [&](int x, int y) { return screen.at(pages->left + x, pages->top + y) != background.at(x, y); };
    auto on_shown_control = [&](int x, int y) {
      for (const ControlDescription& c : window.controls)
        if (c.parent == ctl::xux && c.page == page && x >= c.left && x < c.left + c.width && y >= c.top &&
            y < c.top + c.height)
          return true;
      return false;
    };
    for (const ControlDescription& c : window.controls) {
      if (c.parent != ctl::xux || c.page == 0) continue;
      int drawn = 0, stale = 0;
      for (int y = std::max(c.top, 0); y < std::min(c.top + c.height, seen_height); ++y)
        for (int x = std::max(c.left, 0); x < std::min(c.left + c.width, pages->width); ++x) {
          if (!differs(x, y)) continue;
          if (c.page == page) ++drawn;
          else if (!on_shown_control(x, y)) ++stale;
        }
      char what[96];
      std::snprintf(what, sizeof what, "page %d shown (change %zu), control 0x%08X of page %d", page, i + 1,
                    static_cast<unsigned>(c.number), static_cast<int>(c.page));
      if (c.page == page)
        EXPECT_GT(drawn, 20) << what << ": not drawn on the screen";
      else
        EXPECT_EQ(stale, 0) << what << ": still on the screen";
    }
  }
}

TEST_F(WindowTest, TicksDisabledAndTextsReadThroughTheRunTime) {
  HWND quick = child_by_caption(hwnd_, L"快速安装");
  EXPECT_EQ(get_control_property(kMainWindow, ctl::xy, check::ticked, -1).to_int(), 1);
  EXPECT_EQ(get_control_property(kMainWindow, ctl::开机启动, check::ticked, -1).to_int(), 1);
  EXPECT_EQ(SendMessageW(child_by_caption(hwnd_, L"阅读并接受"), BM_GETCHECK, 0, 0), BST_CHECKED);
  set_control_property(kMainWindow, ctl::an, button::disabled, -1, 1);
  EXPECT_FALSE(IsWindowEnabled(quick));
  EXPECT_EQ(get_control_property(kMainWindow, ctl::an, button::disabled, -1).to_int(), 1);
  set_control_property(kMainWindow, ctl::an, button::disabled, -1, 0);
  EXPECT_TRUE(IsWindowEnabled(quick));
  // The folder box is a Windows edit control: its text is what the run time reads.
  HWND edit = FindWindowExW(child_by_class(hwnd_, L"UIKIT.EditBox"), nullptr, L"Edit", nullptr);
  ASSERT_NE(edit, nullptr);
  SetWindowTextW(edit, wide_from_cp936("E:\\安装").c_str());
  EXPECT_EQ(get_control_property(kMainWindow, ctl::编辑框1, edit::content, -1).to_text(), "E:\\安装");
  // No value for controls without properties or numbers not in the window.
  EXPECT_FALSE(get_control_property(kMainWindow, ctl::时钟1, 8, -1).is_int());
  EXPECT_FALSE(get_control_property(kMainWindow, 0x16019999, 8, -1).is_int());
}

// What is typed into the folder box may hold characters that code page 936 cannot keep: the box
// says so, since its text then names another folder ("?" or a look-alike in their place).
TEST_F(WindowTest, FolderBoxTellsWhenItsTextLosesTypedCharacters) {
  HWND edit = FindWindowExW(child_by_class(hwnd_, L"UIKIT.EditBox"), nullptr, L"Edit", nullptr);
  ASSERT_NE(edit, nullptr);
  const std::pair<const wchar_t*, int> cases[] = {
      {L"C:\\Vantiro-\u00F1", 1},          // ñ
      {L"C:\\\u00C5ngstr\u00F6m", 1},     // Å, ö
      {L"C:\\\U0001F600", 1},              // an emoji, two UTF-16 units
      {L"C:\\\u5B89\u88C5\u20AC", 0},    // 安装€: all in code page 936
      {L"C:\\Program Files\\Vantiro", 0},
      {L"", 0},
  };
  for (const auto& [typed, lost] : cases) {
    SetWindowTextW(edit, typed);
    EXPECT_EQ(get_control_property(kMainWindow, ctl::编辑框1, edit::characters_lost, -1).to_int(), lost)
        << cp936_from_wide(typed);
  }
}

TEST_F(WindowTest, ProgressBarRepaintsWithoutTheMessageLoop) {
  set_control_property(kMainWindow, ctl::xux, pages::current, -1, 3);
  pump();
  HWND bar = child_by_class(hwnd_, L"UIKIT.ProgressBar");
  ASSERT_TRUE(IsWindowVisible(bar));
  auto pixel = [&](int x) {
    HDC dc = GetDC(bar);
    COLORREF c = GetPixel(dc, x, 8);
    ReleaseDC(bar, dc);
    return c;
  };
  COLORREF track = pixel(270);
  set_control_property(kMainWindow, ctl::进度条EX1, progress::position, -1, 57);
  // No message has been handled since: the bar drew itself inside the property write.
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 57);
  COLORREF filled = pixel(270);
  EXPECT_NE(filled, track);
  EXPECT_GT(GetBValue(filled), GetRValue(filled) + 100);  // the blue of the bar
  set_control_property(kMainWindow, ctl::进度条EX1, progress::position, -1, 250);
  EXPECT_EQ(get_control_property(kMainWindow, ctl::进度条EX1, progress::position, -1).to_int(), 100);
}

// The window text of a control is its caption: a caption write sets it, and a write of any
// other property leaves it alone, also where that property shares the caption's number.
WNDPROC original_proc = nullptr;
int text_sets = 0;
LRESULT CALLBACK counting_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SETTEXT) ++text_sets;
  return CallWindowProcW(original_proc, hwnd, message, wparam, lparam);
}

TEST_F(WindowTest, OnlyCaptionWritesSetAControlsWindowText) {
  HWND tab = FindWindowExW(hwnd_, nullptr, L"UIKIT.Tab", nullptr);
  struct Case {
    std::uint32_t control;
    HWND window;
    int property;
    Value value;
    int text_sets;
  };
  const Case cases[] = {
      {ctl::进度条EX1, child_by_class(hwnd_, L"UIKIT.ProgressBar"), progress::position, 30, 0},
      {ctl::进度条EX1, child_by_class(hwnd_, L"UIKIT.ProgressBar"), progress::maximum, 50, 0},
      {ctl::xux, tab, pages::current, 2, 0},
      {ctl::编辑框1, child_by_class(hwnd_, L"UIKIT.EditBox"), edit::content, Text("D:\\x"), 0},
      {ctl::标签EX3, child_by_caption(hwnd_, L"安装位置："), label::caption, Text("目标："), 1},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.window, nullptr) << std::hex << c.control;
    text_sets = 0;
    original_proc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(c.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(counting_proc)));
    set_control_property(kMainWindow, c.control, c.property, -1, c.value);
    SetWindowLongPtrW(c.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_proc));
    EXPECT_EQ(text_sets, c.text_sets) << std::hex << c.control << " property " << std::dec << c.property;
  }
  EXPECT_EQ(child_by_caption(hwnd_, L"目标："), cases[4].window);
}

TEST_F(WindowTest, LabelPressPassesThePlaceAndTheKeysAsTheMouseMessageHasThem) {
  HWND label = child_by_caption(hwnd_, L"自定义安装");
  ASSERT_NE(label, nullptr);
  const WPARAM keys = MK_LBUTTON | MK_SHIFT;
  SendMessageW(label, WM_LBUTTONDOWN, keys, MAKELPARAM(7, 5));
  SendMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(7, 5));
  EXPECT_EQ(seen.label_down, (EventArgs{static_cast<std::int32_t>(MAKELPARAM(7, 5)), static_cast<std::int32_t>(keys)}));
}

TEST_F(WindowTest, DestroyedEventReadsTheControls) {
  DestroyWindow(hwnd_);
  EXPECT_EQ(seen.destroyed, 1);
  EXPECT_EQ(seen.folder_in_destroyed, "D:\\Apps\\Vantiro");
  // Once destroyed, the window no longer answers for its number.
  EXPECT_FALSE(get_control_property(kMainWindow, ctl::编辑框1, edit::content, -1).is_text());
}

TEST_F(WindowTest, CloseRequestDestroysTheWindow) {
  SendMessageW(hwnd_, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(hwnd_));
  EXPECT_EQ(seen.destroyed, 1);
}

}  // namespace
