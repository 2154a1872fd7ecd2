#pragma once
// Explicit code page 936 conversions for the places where texts meet Unicode APIs (drawing,
// saving links, dialogs): never through the system's ANSI code page.
#include <string>
#include "text.h"

std::wstring wide_from_cp936(std::string_view text);
Text cp936_from_wide(std::wstring_view text);
