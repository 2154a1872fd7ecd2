#include "ui/canvas.h"
#include "ui/draw_text.h"
#include "ui/installer_window.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/runtime/codepage.h"
#include "platform/runtime/gdi_scopes.h"
#include "ui/description_lookup.h"
#include "ui/kit_types.h"
#include "ui/window_numbers.h"

namespace {

constexpr wchar_t kClassName[] = L"UIKIT.Window";
constexpr int kTitleBarHeight = 30;
constexpr int kTitleButtonSize = 30;

// Close-query events raised before a close request is carried out; a handler's false refuses it.
constexpr int kCloseQueryFirst = 12;
constexpr int kCloseQuery = 1;
// Further window events raised after the created event.
constexpr int kAfterCreated1 = 3;
constexpr int kAfterCreated2 = 4;

const ControlDescription* first_of_type(const WindowDescription& d, ControlType type) {
  for (const auto& c : d.controls)
    if (c.type == type) return &c;
  return nullptr;
}

// The 32 x 32 image of an icon file, as an icon.
HICON icon_from_file(BytesView file) {
  // ICONDIR (6 bytes), then one ICONDIRENTRY (16 bytes) whose last two fields are the image's
  // size and place.
  if (file.size < 22) return nullptr;
  std::uint32_t size = 0, offset = 0;
  std::memcpy(&size, file.data + 14, 4);
  std::memcpy(&offset, file.data + 18, 4);
  if (offset > file.size || size > file.size - offset) return nullptr;
  return CreateIconFromResourceEx(const_cast<PBYTE>(file.data + offset), size, TRUE, 0x00030000, 32, 32,
                                  LR_DEFAULTCOLOR);
}

// What failed, with the system's error number of the call that failed.
Text with_system_error(std::string_view what) {
  DWORD code = GetLastError();
  return join_texts({what, "（系统错误 ", std::to_string(code), "）"});
}

}  // namespace

InstallerWindow::InstallerWindow(const LoadedDescription& loaded, HandlerLookup handlers)
    : description_(loaded.window), handlers_(handlers), skin_(std::make_unique<Skin>(loaded.assets)) {}

InstallerWindow::~InstallerWindow() {
  set_registered(false);
  if (hwnd_) DestroyWindow(hwnd_);
  controls_.clear();
}

bool InstallerWindow::fail(Text what) {
  load_failure_ = std::move(what);
  return false;
}

bool InstallerWindow::load() {
  // Every skin is drawn through GDI+: without it the window would show none of its controls.
  if (!skin_->gdi().ready()) return fail(join_texts("GDI+ 启动失败：", skin_->gdi().failure()));
  if (!register_class(kClassName)) return fail(with_system_error("注册窗口类失败"));

  // Centred on the screen whatever place the description stores.
  int left = (GetSystemMetrics(SM_CXSCREEN) - description_.width) / 2;
  int top = (GetSystemMetrics(SM_CYSCREEN) - description_.height) / 2;
  DWORD style = WS_POPUP | WS_CLIPCHILDREN | (description_.minimize_box ? WS_MINIMIZEBOX : 0) |
                (description_.maximize_box ? WS_MAXIMIZEBOX : 0) | (description_.control_box ? WS_SYSMENU : 0);
  DWORD ex_style = description_.taskbar ? WS_EX_APPWINDOW : 0;
  create_window(ex_style, kClassName, wide_from_cp936(description_.caption), style,
                RECT{left, top, left + description_.width, top + description_.height}, nullptr);
  if (!hwnd_) return fail(with_system_error("创建窗口失败"));
  set_registered(true);
  set_icon();
  // Every paint of the window and its controls copies from the background.
  if (!render_background()) return fail(with_system_error("创建窗口背景失败"));
  if (!create_title_buttons()) return fail(with_system_error("创建标题栏按钮失败"));

  for (auto it = description_.controls.rbegin(); it != description_.controls.rend(); ++it) {
    std::unique_ptr<KitControl> control = make_kit_control(*this, *it);
    if (!control) continue;
    KitControl* parent = it->parent ? find(it->parent) : nullptr;
    if (!control->create(parent ? parent->hwnd() : hwnd_))
      return fail(with_system_error(join_texts({"创建控件 ", it->name, " 失败"})));
    controls_.push_back(std::move(control));
  }
  // Stacking order: a control created earlier lies above the ones created after it, so the
  // frame's buttons stay on top and a label stays above a box that reaches under it.
  for (const auto& c : controls_)
    SetWindowPos(c->hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  for (const auto& c : controls_) {
    if (c->description().type == ControlType::选择夹EX) {
      show_page(c->number(), static_cast<KitPages&>(*c).page());
      ShowWindow(c->hwnd(), SW_SHOWNA);
    } else if (c->description().page == 0) {
      ShowWindow(c->hwnd(), SW_SHOWNA);
    }
  }

  raise(0, evt::created);
  if (!IsWindow(hwnd_)) return true;
  raise(0, kAfterCreated1);
  raise(0, kAfterCreated2);
  if (!IsWindow(hwnd_)) return true;
  ShowWindow(hwnd_, SW_SHOW);
  UpdateWindow(hwnd_);
  SetForegroundWindow(hwnd_);
  return true;
}

void InstallerWindow::run() {
  // The window posts the quit message when it is destroyed, also when that happened before.
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (esc_closes(msg)) {
      PostMessageW(hwnd_, WM_CLOSE, 0, 0);
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

bool InstallerWindow::esc_closes(const MSG& msg) const {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_ESCAPE || !description_.esc_closes) return false;
  if (!msg.hwnd || GetAncestor(msg.hwnd, GA_ROOT) != hwnd_) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_MENU) < 0) return false;
  // The control with the focus gets the key first when it wants it.
  if (msg.hwnd != hwnd_) {
    LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
    if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) return false;
  }
  return true;
}

KitControl* InstallerWindow::find(std::uint32_t control) const {
  if (control == 0) return nullptr;  // the frame's own title buttons carry no number
  for (const auto& c : controls_)
    if (c->number() == control) return c.get();
  return nullptr;
}

Value InstallerWindow::get_property(std::uint32_t control, int property, int) {
  KitControl* c = find(control);
  return c ? c->get(property) : Value();
}

void InstallerWindow::set_property(std::uint32_t control, int property, int, const Value& value) {
  if (KitControl* c = find(control)) c->set(property, value);
}

EventResult InstallerWindow::raise_event(std::uint32_t control, int event, const EventArgs& args) {
  HandlerId id = HandlerId::none;
  if (control == 0) {
    id = bound_handler(description_.events, event);
  } else if (const ControlDescription* c = find_control(description_, control)) {
    id = bound_handler(c->events, event);
  }
  BoundHandler handler = id == HandlerId::none || !handlers_ ? nullptr : handlers_(id);
  return handler ? handler(args) : std::nullopt;
}

EventResult InstallerWindow::raise(std::uint32_t control, int event, const EventArgs& args) {
  if (!registered_ || events_stopped()) return std::nullopt;
  return raise_event(control, event, args);
}

void InstallerWindow::set_registered(bool registered) {
  registered_ = registered;
  register_window(description_.number, registered ? this : nullptr);
}

void InstallerWindow::show_page(std::uint32_t pages, std::int32_t page) {
  HWND focus = GetFocus();
  for (const auto& c : controls_) {
    const ControlDescription& d = c->description();
    if (d.parent != pages || d.page == 0) continue;
    bool shown = d.page == page;
    if (!shown && focus && (focus == c->hwnd() || IsChild(c->hwnd(), focus))) SetFocus(hwnd_);
    ShowWindow(c->hwnd(), shown ? SW_SHOWNA : SW_HIDE);
  }
}

void InstallerWindow::copy_background(HDC dc, HWND child, const RECT& client) const {
  if (!background_) return;
  POINT origin{0, 0};
  MapWindowPoints(child, hwnd_, &origin, 1);
  BitBlt(dc, 0, 0, client.right, client.bottom, background_->dc(), origin.x, origin.y, SRCCOPY);
}

void InstallerWindow::set_icon() {
  icon_.reset(icon_from_file(skin_->asset(description_.icon)));
  if (!icon_) return;
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.get()));
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_.get()));
}

// The frame's picture of the whole window: the window skin, the title line with the icon, the
// page skin of the page control under its area and the picture boxes that lie on the window.
// Child controls copy their part of it.
bool InstallerWindow::render_background() {
  background_ =
      std::make_unique<BackBuffer>(ScopedGetDC(hwnd_).get(), description_.width, description_.height);
  if (!background_->ready()) return false;
  HDC dc = background_->dc();

  RECT all{0, 0, description_.width, description_.height};
  FillRect(dc, &all, Brush(CreateSolidBrush(description_.background)).get());

  const ControlDescription* frame = first_of_type(description_, ControlType::窗口EX);
  const ControlDescription* pages = first_of_type(description_, ControlType::选择夹EX);
  {
    Canvas canvas(skin_->gdi(), dc);
    if (frame) canvas.image(skin_->image(image_setting(*frame, frame::skin), 0), all);
    // The page skin keeps clear of the window skin's one-pixel edge.
    if (pages)
      canvas.image(skin_->image(image_setting(*pages, pages::skin), 0),
                   RECT{std::max<LONG>(pages->left, 1), pages->top, std::min<LONG>(pages->left + pages->width, all.right - 1),
                        std::min<LONG>(pages->top + pages->height - int_setting(*pages, pages::header_strip, 40),
                                       all.bottom - 1)});
  }
  for (const ControlDescription& c : description_.controls)
    if (in_background_picture(c))
      draw_picture_box(*skin_, dc, c, RECT{c.left, c.top, c.left + c.width, c.top + c.height});
  if (icon_) DrawIconEx(dc, 8, (kTitleBarHeight - 16) / 2, icon_.get(), 16, 16, 0, nullptr, DI_NORMAL);
  if (frame) {
    RECT title{30, 0, description_.width - 2 * kTitleButtonSize, kTitleBarHeight};
    draw_text(dc, skin_->font(font_setting(*frame, frame::title_font)), RGB(255, 255, 255), title,
              text_setting(*frame, frame::title), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  return true;
}

bool InstallerWindow::create_title_buttons() {
  const ControlDescription* frame = first_of_type(description_, ControlType::窗口EX);
  const ImageSet* buttons = frame ? image_setting(*frame, frame::title_buttons) : nullptr;
  if (!buttons) return true;
  static const char* const captions[2] = {"最小化", "关闭"};
  const std::int32_t identifiers[2] = {-3, -1};
  for (int i = 0; i < 2; ++i) {
    const ImageSet* images = nullptr;
    for (const auto& s : buttons->subsets)
      if (s.identifier == identifiers[i]) images = &s;
    ControlDescription& d = title_button_descriptions_[i];
    d = ControlDescription{};
    d.type = ControlType::按钮EX;
    d.properties = {{plain_button::caption, Text(captions[i])}};
    d.width = kTitleButtonSize;
    d.height = kTitleButtonSize;
    d.left = description_.width - (2 - i) * kTitleButtonSize;
    auto button = std::make_unique<KitTitleButton>(*this, d, images, identifiers[i]);
    if (!button->create(hwnd_)) return false;
    ShowWindow(button->hwnd(), SW_SHOWNA);
    controls_.push_back(std::move(button));
  }
  return true;
}

void InstallerWindow::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
         ps.rcPaint.bottom - ps.rcPaint.top, background_->dc(), ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
  EndPaint(hwnd_, &ps);
}

void InstallerWindow::close_requested() {
  EventResult first = raise(0, kCloseQueryFirst);
  EventResult second = raise(0, kCloseQuery);
  if ((first && !*first) || (second && !*second)) return;
  DestroyWindow(hwnd_);
}

void InstallerWindow::destroying() {
  // The controls are still there: the handler can read them.
  raise(0, evt::destroyed);
  set_registered(false);
  PostQuitMessage(0);
}

LRESULT InstallerWindow::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      paint();
      return 0;
    case WM_NCHITTEST: {
      LRESULT hit = DefWindowProcW(hwnd_, message, wparam, lparam);
      return hit == HTCLIENT && description_.movable ? HTCAPTION : hit;
    }
    case WM_SYSCOMMAND: {
      UINT command = static_cast<UINT>(wparam & 0xFFF0);
      if (command == SC_MAXIMIZE || command == SC_SIZE) return 0;
      break;
    }
    case WM_NCLBUTTONDBLCLK:
      return 0;  // no maximize by a double click on the frame
    case WM_CLOSE:
      close_requested();
      return 0;
    case WM_QUERYENDSESSION:
      raise(0, kCloseQuery);
      return TRUE;
    case WM_DESTROY: {
      LRESULT result = DefWindowProcW(hwnd_, message, wparam, lparam);
      destroying();
      return result;
    }
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}
