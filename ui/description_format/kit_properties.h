#pragma once
// The stored kinds of the kit's control properties, in property order from number 8 on.
#include <string_view>

#include "ui/window_description.h"

constexpr int kFirstKitProperty = 8;
constexpr int kPagesProperty = 21;  // 选择夹EX: the pages block

enum class PropertyKind : char {
  int32 = '1',       // a 32-bit integer
  int16 = '2',       // a 16-bit integer
  text = '3',        // a zero-terminated text
  byte_block = '4',  // a 32-bit length and that many bytes
};

// One kind per property, property 8 first; empty for a type that is not the kit's.
std::string_view kit_property_kinds(ControlType type);
inline bool is_kit_type(ControlType type) { return !kit_property_kinds(type).empty(); }
