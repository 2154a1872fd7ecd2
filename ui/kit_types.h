#pragma once
// The kit's control types that have a window of their own.
#include "ui/kit_control.h"

// 超级按钮EX and 按钮EX: a skinned push button; the super button can be disabled (property 22).
class KitButton : public KitControl {
 public:
  using KitControl::KitControl;

 protected:
  const wchar_t* class_name() const override;
  void created() override;
  void paint(HDC dc, const RECT& client) override;
  void clicked() override;
  void state_changed(int property) override;

 private:
  bool super() const;
};

// 选择框EX: a check box that flips its tick and redraws just before its click event.
class KitCheckBox : public KitControl {
 public:
  using KitControl::KitControl;

 protected:
  const wchar_t* class_name() const override { return L"UIKIT.CheckBox"; }
  void paint(HDC dc, const RECT& client) override;
  void clicked() override;
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) override;
};

// 标签EX: a text; event 4 when the left button goes down on it. A link label changes its colour
// under the pointer and while pressed.
class KitLabel : public KitControl {
 public:
  using KitControl::KitControl;

 protected:
  const wchar_t* class_name() const override { return L"UIKIT.Label"; }
  void paint(HDC dc, const RECT& client) override;
  void pressed(POINT at, UINT keys) override;
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  bool link() const;
};

// 进度条EX: position and maximum; repaints at once when the position changes, since the
// thread that sets it may not return to the message loop for a while.
class KitProgressBar : public KitControl {
 public:
  using KitControl::KitControl;

 protected:
  const wchar_t* class_name() const override { return L"UIKIT.ProgressBar"; }
  void paint(HDC dc, const RECT& client) override;
  void state_changed(int property) override;
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) override;
};

// 编辑框EX: a Windows edit control inside the kit's frame; the edit holds the content text.
class KitEditBox : public KitControl {
 public:
  using KitControl::KitControl;
  Value get(int property) override;
  void set(int property, const Value& value) override;

 protected:
  const wchar_t* class_name() const override { return L"UIKIT.EditBox"; }
  void created() override;
  void paint(HDC dc, const RECT& client) override;
  void pressed(POINT at, UINT keys) override;
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  HWND edit_ = nullptr;
  bool focused_ = false;
};

// 图片框EX: a picture drawn over the box skin, stretched to the box. A box on the window itself
// never changes, so it is drawn once into the window's background picture.
bool in_background_picture(const ControlDescription& box);
void draw_picture_box(Skin& skin, HDC dc, const ControlDescription& box, const RECT& place);
class KitPictureBox : public KitControl {
 public:
  using KitControl::KitControl;

 protected:
  const wchar_t* class_name() const override { return L"UIKIT.PictureBox"; }
  void paint(HDC dc, const RECT& client) override;
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) override;
};

// 选择夹EX: the page control; writing a page shows that page's controls and hides the others.
class KitPages : public KitControl {
 public:
  using KitControl::KitControl;
  std::int32_t page() const { return state_.page; }

 protected:
  const wchar_t* class_name() const override { return L"UIKIT.Tab"; }
  void paint(HDC dc, const RECT& client) override;
  void state_changed(int property) override;
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) override;
};

// A title-bar button of the frame 窗口EX: minimize (identifier -3) or close (-1).
class KitTitleButton : public KitControl {
 public:
  KitTitleButton(KitHost& owner, const ControlDescription& description, const ImageSet* images,
                 std::int32_t identifier);

 protected:
  const wchar_t* class_name() const override { return L"UIKIT.TitleButton"; }
  void paint(HDC dc, const RECT& client) override;
  void clicked() override;

 private:
  const ImageSet* images_;
  std::int32_t identifier_;
};
