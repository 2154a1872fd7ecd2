/*
 * Adds the product folder to the chosen one, inserting a backslash only when the chosen text lacks
 * a trailing one.
 */
#include "installer/folder_choice.h"

Text install_folder_in(const Text& chosen) {
  return ends_with_backslash(chosen) ? join_texts(chosen, "Vantiro") : join_texts(chosen, "\\Vantiro");
}
