// "返回" goes back from the custom page to the start page.
#include "installer/handlers.h"
#include "ui/window_numbers.h"

void on_back_clicked() { set_control_property(kMainWindow, ctl::xux, pages::current, -1, kStartPage); }
