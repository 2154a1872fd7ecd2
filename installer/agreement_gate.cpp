// "快速安装" is enabled exactly while the agreement box is ticked. The box has flipped its tick
// before this runs, so the tick read here is the one the user has just set.
#include "installer/handlers.h"
#include "ui/window_numbers.h"

void on_agreement_clicked() {
  bool ticked = get_control_property(kMainWindow, ctl::xy, check::ticked, -1).to_int() != 0;
  set_control_property(kMainWindow, ctl::an, button::disabled, -1, ticked ? 0 : 1);
}
