#pragma once
// Code page 936 <-> UTF-16 for font faces stored as character references. iconv on the host,
// the Windows conversion functions on Windows; both refuse what is not valid code page 936.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/text.h"

std::optional<std::u16string> utf16_from_cp936(std::string_view text);
std::optional<Text> cp936_from_utf16(std::u16string_view text);
