#pragma once
// Texts (code page 936) at the Unicode window calls: converted here, never through the system's
// ANSI code page.
#include <windows.h>

#include "text.h"

void set_window_text(HWND window, const Text& text);
Text window_text(HWND window);
// The window's text as the system holds it (UTF-16).
std::wstring wide_window_text(HWND window);

// MessageBoxW with a text and a title in code page 936; returns what MessageBoxW returns.
int show_message_box(HWND owner, const Text& text, const Text& title, UINT style);
