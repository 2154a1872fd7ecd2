/*
 * Maps a description entry's control type to the kit class that draws and runs it.
 */
#include "ui/kit_types.h"

std::unique_ptr<KitControl> make_kit_control(KitHost& owner, const ControlDescription& d) {
  switch (d.type) {
    // Both button types share KitButton, which tells them apart by the description's type.
    case ControlType::超级按钮EX:
    case ControlType::按钮EX: return std::make_unique<KitButton>(owner, d);
    case ControlType::选择框EX: return std::make_unique<KitCheckBox>(owner, d);
    case ControlType::标签EX: return std::make_unique<KitLabel>(owner, d);
    case ControlType::进度条EX: return std::make_unique<KitProgressBar>(owner, d);
    case ControlType::编辑框EX: return std::make_unique<KitEditBox>(owner, d);
    case ControlType::图片框EX: return std::make_unique<KitPictureBox>(owner, d);
    case ControlType::选择夹EX: return std::make_unique<KitPages>(owner, d);
    // Other types get no window here; callers must check for nullptr.
    default: return nullptr;
  }
}
