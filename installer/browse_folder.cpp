// "浏览": the folder chosen in the folder dialog, with the product folder added, becomes the
// install folder. A cancelled dialog leaves the folder box as it is.
#include "installer/handlers.h"
#include "platform/shell/shell.h"
#include "ui/window_numbers.h"

namespace {

// True when the path's last character is a backslash. The character, not the byte: the second
// byte of a double-byte character such as 淺 can be 0x5C too, and that is no separator.
bool ends_in_backslash(const Text& path) {
  std::size_t last = 0, length = 0;
  for (std::size_t i = 0; i < path.size(); i += length) {
    length = char_length_at(path, i);
    last = i;
  }
  return length == 1 && same_text(right_bytes(path, 1), "\\") == 0 && last + 1 == path.size();
}

}  // namespace

void on_browse_clicked() {
  Text chosen = pick_folder("请选择  安装的文件夹", false);
  if (same_text(chosen, "") == 0) return;
  // A drive root comes back with its backslash (D:\), any other folder without one.
  Text folder = ends_in_backslash(chosen) ? join_texts(chosen, "Vantiro") : join_texts(chosen, "\\Vantiro");
  set_control_property(kMainWindow, ctl::编辑框1, prop::content, -1, folder);
}
