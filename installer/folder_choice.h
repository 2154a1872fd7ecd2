#pragma once
// The install folder for a folder chosen in the folder dialog: the product folder inside it.
#include "platform/runtime/text.h"

// D:\ gives D:\Vantiro, D:\Apps gives D:\Apps\Vantiro. The separator test looks at the last
// character, so a path ending in a double-byte character whose second byte is 0x5C (淺) still
// gets its backslash.
Text install_folder_in(const Text& chosen);
