// "浏览": the folder chosen in the folder dialog, with the product folder added, becomes the
// install folder. A cancelled dialog leaves the folder box as it is.
#include "installer/folder_choice.h"
#include "installer/handlers.h"
#include "platform/shell/shell.h"
#include "ui/window_numbers.h"

void on_browse_clicked() {
  Text chosen = pick_folder("请选择  安装的文件夹", false);
  if (same_text(chosen, "") == 0) return;
  set_control_property(kMainWindow, ctl::编辑框1, edit::content, -1, install_folder_in(chosen));
}
