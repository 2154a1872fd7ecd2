// Saves one shell link: shell_link_tool <link path> <target> [description] [arguments] [folder].
// Paths are given in UTF-8 on the command line and handed on as code page 936 texts.
#include <windows.h>
#include <ole2.h>

#include <optional>

#include "platform/runtime/codepage.h"
#include "platform/shell/shell.h"

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  OleInitialize(nullptr);
  auto arg = [&](int i) -> std::optional<Text> {
    if (i >= argc) return std::nullopt;
    return cp936_from_wide(argv[i]);
  };
  const bool saved = make_shell_link(*arg(1), *arg(2), arg(3), arg(4), arg(5));
  OleUninitialize();
  return saved ? 0 : 1;
}
