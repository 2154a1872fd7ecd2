#pragma once
// Explicit code page 936 conversions for the places where texts meet Unicode APIs (drawing,
// saving links, dialogs): never through the system's ANSI code page.
#include <string>
#include "text.h"

std::wstring wide_from_cp936(std::string_view text);
Text cp936_from_wide(std::wstring_view text);
// Whether text holds a character that code page 936 cannot keep (one that the conversion would
// replace by "?" or by a look-alike).
bool loses_characters_in_cp936(std::wstring_view text);
