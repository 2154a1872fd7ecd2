#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/dll/dll_binding.h"
#include "platform/dll/dll_commands.h"
#include "platform/runtime/codepage.h"
#include "support/error_boxes.h"
#include "support/scratch_folder.h"

namespace {

using test_support::error_box_text;
using test_support::find_error_box;
using test_support::program_folder;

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

// Runs the probe with a command that cannot be bound: the error box names the DLL and the
// function, and once it is closed the program ends with -1.
void expect_fatal_binding(const char* dll, const char* function) {
  std::string command = "\"" + program_folder() + "\\dll_command_fatal_probe.exe\" " + dll + " " + function;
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
    if (box && (texts = error_box_text(box)).find(expected) != std::wstring::npos) break;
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
