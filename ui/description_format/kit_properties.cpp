/*
 * Maps each kit control type to its string of PropertyKind digits, one per property from
 * kFirstKitProperty on, so the length gives the property count; any other type gets an empty
 * string.
 */
#include "kit_properties.h"

std::string_view kit_property_kinds(ControlType type) {
  switch (type) {
    case ControlType::窗口EX: return "11144142222121214121111143421441112";
    case ControlType::按钮EX: return "3441214211";
    case ControlType::标签EX: return "312141121111421";
    case ControlType::图片框EX: return "111244211421";
    case ControlType::超级按钮EX: return "32111224441214211";
    case ControlType::选择框EX: return "312441214211";
    case ControlType::进度条EX: return "1111421421";
    case ControlType::编辑框EX: return "322111341114121114211";
    case ControlType::选择夹EX: return "11111111441214421";
    default: return {};
  }
}
