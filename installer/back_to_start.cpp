// "返回" goes back from the custom page to the start page.
#include "installer/handlers.h"
#include "ui/window_numbers.h"

namespace {
constexpr std::int32_t kStartPage = 1;
}

void on_back_clicked() { set_control_property(kMainWindow, ctl::xux, prop::page, -1, kStartPage); }
