#pragma once
// A message box for failures the user has to know about.
#include "text.h"

// A modal box titled "错误" with the error icon, the text (code page 936) and an OK button. It
// is owned by the calling thread's top-level window, which stays disabled until the box is
// closed, so no other event of that window runs meanwhile. Returns when the box is closed.
void show_error_box(const Text& text);
