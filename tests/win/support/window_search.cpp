/*
 * Both searches share one callback, given a Search record through LPARAM. The callback filters by
 * process when one is set, applies the predicate and stops the enumeration at the first match.
 */
#include "window_search.h"

namespace test_support {

namespace {

struct Search {
  DWORD process;  // 0 for child windows
  // Held by reference; the record lives only for the one enumeration call.
  const WindowMatch& match;
  HWND found = nullptr;
};

BOOL CALLBACK try_window(HWND w, LPARAM p) {
  auto* s = reinterpret_cast<Search*>(p);
  if (s->process) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != s->process) return TRUE;
  }
  if (!s->match(w)) return TRUE;
  s->found = w;
  // FALSE stops the enumeration; if nothing matches, found stays nullptr.
  return FALSE;
}

constexpr int kTextLimit = 1024;
constexpr int kClassLimit = 256;

}  // namespace

HWND find_top_level(DWORD process, const WindowMatch& match) {
  Search s{process, match};
  EnumWindows(try_window, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

HWND find_child(HWND parent, const WindowMatch& match) {
  Search s{0, match};
  EnumChildWindows(parent, try_window, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

std::wstring window_text(HWND window) {
  wchar_t text[kTextLimit] = {};
  int n = GetWindowTextW(window, text, kTextLimit);
  // A failure or an empty text gives an empty string; longer texts are cut to fit kTextLimit.
  return std::wstring(text, n > 0 ? n : 0);
}

std::wstring class_name(HWND window) {
  wchar_t name[kClassLimit] = {};
  int n = GetClassNameW(window, name, kClassLimit);
  return std::wstring(name, n > 0 ? n : 0);
}

}  // namespace test_support
