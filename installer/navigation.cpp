// Moving between the pages before the install, and what the start and custom pages change:
// the agreement box gates "快速安装", "自定义安装" opens the custom page, "返回" goes back to the
// start page, "浏览" puts a chosen folder into the folder box.
#include "installer/handlers.h"
#include "installer/install_folder.h"
#include "platform/shell/shell.h"
#include "ui/window_numbers.h"

namespace {

void show_page(std::int32_t page) { set_control_property(kMainWindow, ctl::xux, pages::current, -1, page); }

}  // namespace

// "快速安装" is enabled exactly while the agreement box is ticked. The box has flipped its tick
// before this runs, so the tick read here is the one the user has just set.
void on_agreement_clicked() {
  bool ticked = get_control_property(kMainWindow, ctl::xy, check::ticked, -1).to_int() != 0;
  set_control_property(kMainWindow, ctl::an, button::disabled, -1, ticked ? 0 : 1);
}

// The label "自定义安装" and the arrow box beside it.
void on_custom_label_clicked(std::int32_t, std::int32_t) { show_page(kCustomPage); }
void on_custom_box_clicked() { show_page(kCustomPage); }

void on_back_clicked() { show_page(kStartPage); }

// The folder chosen in the folder dialog, with the product folder added, becomes the install
// folder. A cancelled dialog leaves the folder box as it is.
void on_browse_clicked() {
  Text chosen = pick_folder("请选择  安装的文件夹", false);
  if (same_text(chosen, "") == 0) return;
  set_control_property(kMainWindow, ctl::编辑框1, edit::content, -1, install_folder_in(chosen));
}
