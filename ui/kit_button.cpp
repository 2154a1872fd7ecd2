/*
 * Draws the kit's two push-button types and raises their click event. One class serves both:
 * super() picks the property numbers (kSuper or kPlain), the window class, and whether the window
 * is enabled from the stored state. paint() takes a skin image for the pointer and enable state,
 * draws the text centred over it, and nudges the text down while pressed.
 */
#include "ui/canvas.h"
#include "ui/description_lookup.h"
#include "ui/draw_text.h"
#include "ui/kit_types.h"
#include "ui/skin.h"
#include "ui/window_numbers.h"

// The two button types store their skin, font and text colour under different numbers.
namespace {
struct ButtonProperties {
  int skin, font, colour;
};
constexpr ButtonProperties kSuper{button::skin, button::font, button::colour};
constexpr ButtonProperties kPlain{plain_button::skin, plain_button::font, plain_button::colour};
}  // namespace

bool KitButton::super() const { return description_.type == ControlType::超级按钮EX; }

const wchar_t* KitButton::class_name() const { return super() ? L"UIKIT.SuperButton" : L"UIKIT.Button"; }

void KitButton::created() {
  // Only the super button's window follows the stored disabled flag, so only it ever reports
  // disabled.
  if (super()) EnableWindow(hwnd_, state_.disabled ? FALSE : TRUE);
}

void KitButton::paint(HDC dc, const RECT& client) {
  const ButtonProperties& p = super() ? kSuper : kPlain;
  const ImageSet* set = image_setting(description_, p.skin);
  // Image order: normal, under the pointer, pressed, disabled.
  std::size_t state = !enabled() ? 3 : held() && hot() ? 2 : hot() || held() ? 1 : 0;
  // The plain button has no disabled image and falls back to its normal one.
  if (!super() && state == 3) state = 0;
  gp::Image* image = skin().image(set, state);
  // A set with too few images returns nullptr for the index, so the first image is used instead.
  if (!image) image = skin().image(set, 0);
  {
    Canvas canvas(skin().gdi(), dc);
    canvas.nine(image, client, 6);
  }
  COLORREF colour = static_cast<COLORREF>(int_setting(description_, p.colour, 0));
  // Disabled super buttons with white text become near-white; every other disabled button uses
  // grey.
  if (!enabled()) colour = super() && colour == RGB(255, 255, 255) ? RGB(245, 247, 250) : RGB(160, 160, 160);
  RECT text = client;
  if (state == 2) OffsetRect(&text, 0, 1);
  draw_text(dc, skin().font(font_setting(description_, p.font)), colour, text, state_.text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void KitButton::clicked() { raise(evt::click); }

void KitButton::state_changed(int property) {
  if (super() && property == button::disabled) EnableWindow(hwnd_, state_.disabled ? FALSE : TRUE);
  // The base still updates the caption and invalidates the window.
  KitControl::state_changed(property);
}
