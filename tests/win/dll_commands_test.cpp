#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/dll/dll_binding.h"
#include "platform/dll/dll_commands.h"
#include "platform/runtime/codepage.h"

namespace {

std::wstring module_path(HMODULE module) {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(module, path, MAX_PATH);
  std::wstring result(path, n);
  for (wchar_t& c : result) c = towlower(c);
  return result;
}

TEST(DllBinding, BindsFromTheSystemFolder) {
  std::optional<BoundCommand> bound = bind_dll_command({"version.dll", "GetFileVersionInfoSizeA"});
  ASSERT_TRUE(bound);
  EXPECT_NE(bound->address, nullptr);
  wchar_t system[MAX_PATH];
  GetSystemDirectoryW(system, MAX_PATH);
  std::wstring expected = std::wstring(system) + L"\\version.dll";
  for (wchar_t& c : expected) c = towlower(c);
  EXPECT_EQ(module_path(bound->module.get()), expected);
  EXPECT_EQ(bound->address, reinterpret_cast<void*>(GetProcAddress(bound->module.get(), "GetFileVersionInfoSizeA")));
}

TEST(DllBinding, MissingFunctionOrLibraryGivesNothingAndReleasesTheLibrary) {
  // msimg32 is loaded by nothing else in this program.
  ASSERT_EQ(GetModuleHandleA("msimg32.dll"), nullptr);
  EXPECT_FALSE(bind_dll_command({"msimg32.dll", "NoSuchCommand"}));
  EXPECT_EQ(GetModuleHandleA("msimg32.dll"), nullptr);
  EXPECT_FALSE(bind_dll_command({"vantiro_no_such_library.dll", "GetFileVersionInfoA"}));

  std::optional<BoundCommand> bound = bind_dll_command({"msimg32.dll", "AlphaBlend"});
  ASSERT_TRUE(bound);
  EXPECT_NE(GetModuleHandleA("msimg32.dll"), nullptr);
  bound.reset();
  EXPECT_EQ(GetModuleHandleA("msimg32.dll"), nullptr);
}

TEST(DllBinding, ErrorText) {
  EXPECT_EQ(dll_command_error({"version.dll", "VerQueryValueA"}),
            "无法找到指定DLL库文件“version.dll”中的输出命令“VerQueryValueA”");
}

TEST(DllCommands, TheKernel32CopyCommandsWork) {
  char destination[8] = "xxxxxxx";
  EXPECT_EQ(dll_command::copy_string(destination, "abc"), destination);
  EXPECT_STREQ(destination, "abc");
  unsigned char bytes[6] = {1, 2, 3, 4, 5, 6};
  dll_command::move_memory(bytes + 1, bytes, 4);  // overlapping, as its name says
  EXPECT_EQ(bytes[1], 1);
  EXPECT_EQ(bytes[4], 4);
  EXPECT_EQ(bytes[5], 6);
}

BOOL CALLBACK append_text(HWND child, LPARAM p) {
  wchar_t text[1024];
  int n = GetWindowTextW(child, text, 1024);
  reinterpret_cast<std::wstring*>(p)->append(text, n).append(L"\n");
  return TRUE;
}

// The text of every child window of a top-level window, joined.
std::wstring window_texts(HWND window) {
  std::wstring all;
  EnumChildWindows(window, append_text, reinterpret_cast<LPARAM>(&all));
  return all;
}

struct BoxSearch {
  DWORD process;
  HWND found = nullptr;
};

BOOL CALLBACK match_box(HWND window, LPARAM p) {
  auto s = reinterpret_cast<BoxSearch*>(p);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t title[64];
  GetWindowTextW(window, title, 64);
  if (owner == s->process && std::wstring(title) == L"错误") {
    s->found = window;
    return FALSE;
  }
  return TRUE;
}

HWND find_error_box(DWORD process) {
  BoxSearch search{process};
  EnumWindows(match_box, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Runs the probe with a command that cannot be bound: the error box names the DLL and the
// function, and once it is closed the program ends with -1.
void expect_fatal_binding(const char* dll, const char* function) {
  char self[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string folder(self, n);
  folder.erase(folder.rfind('\\'));
  std::string command = "\"" + folder + "\\dll_command_fatal_probe.exe\" " + dll + " " + function;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  KernelHandle process(pi.hProcess), thread(pi.hThread);

  // The box, once its text is filled in. Under an emulated 32-bit Wine the probe alone takes
  // a minute or more to start, so the wait is generous; it ends early when the probe ends.
  std::wstring expected = wide_from_cp936(dll_command_error({dll, function}));
  HWND box = nullptr;
  std::wstring texts;
  constexpr int kBoxWaitSteps = 3000;  // of 100 ms: five minutes
  for (int i = 0; i < kBoxWaitSteps; ++i) {
    if (WaitForSingleObject(process.get(), 100) == WAIT_OBJECT_0) break;
    box = find_error_box(pi.dwProcessId);
    if (box && (texts = window_texts(box)).find(expected) != std::wstring::npos) break;
  }
  if (!box) TerminateProcess(process.get(), 99);
  ASSERT_NE(box, nullptr) << "no error box for " << dll << " " << function;
  EXPECT_NE(texts.find(expected), std::wstring::npos);
  EXPECT_NE(texts.find(L"运行时出错!"), std::wstring::npos);

  PostMessageW(box, WM_COMMAND, IDOK, 0);
  constexpr DWORD kExitWaitMs = 120000;
  ASSERT_EQ(WaitForSingleObject(process.get(), kExitWaitMs), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeProcess(process.get(), &code);
  EXPECT_EQ(code, static_cast<DWORD>(-1));
}

TEST(DllCommandTable, AMissingFunctionEndsTheProgram) { expect_fatal_binding("version.dll", "NoSuchCommand"); }

TEST(DllCommandTable, AMissingLibraryEndsTheProgram) {
  expect_fatal_binding("vantiro_no_such_library.dll", "GetFileVersionInfoA");
}

}  // namespace
