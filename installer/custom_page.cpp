// The label "自定义安装" and the arrow box beside it open the custom page.
#include "installer/handlers.h"
#include "ui/window_numbers.h"

void on_custom_label_clicked(std::int32_t, std::int32_t) {
  set_control_property(kMainWindow, ctl::xux, pages::current, -1, kCustomPage);
}

void on_custom_box_clicked() { set_control_property(kMainWindow, ctl::xux, pages::current, -1, kCustomPage); }
