// The installer when start-up cannot go on (a damaged window block, OLE or GDI+ that cannot
// start): it stops in the run time's error box, which says what failed, and ends with exit code
// -1, never a crash, never a window and never a silent end.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/runtime/codepage.h"
#include "platform/runtime/handles.h"
#include "platform/runtime/lifetime.h"
#include "support/error_boxes.h"

namespace {

using test_support::ErrorBoxRun;
using test_support::run_expecting_error_box;

struct Case {
  const char* program;  // beside this test, or relative to it
  std::vector<const wchar_t*> messages;
  const wchar_t* disabled_dll = nullptr;  // a DLL that Wine refuses to load for this run
};

// A copy of the program under a name of its own, for which Wine's per-program settings disable
// one DLL; both are gone at scope end.
class CopyWithoutDll {
 public:
  CopyWithoutDll(const std::wstring& program, const wchar_t* dll) {
    path_ = program.substr(0, program.rfind(L'\\') + 1) + L"VantiroSetupWithout_" + dll + L".exe";
    key_ = std::wstring(L"Software\\Wine\\AppDefaults\\") + path_.substr(path_.rfind(L'\\') + 1) + L"\\DllOverrides";
    CopyFileW(program.c_str(), path_.c_str(), FALSE);
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) ==
        ERROR_SUCCESS) {
      RegKey owner(key);
      // An empty load order: the DLL is not loaded at all.
      RegSetValueExW(key, dll, 0, REG_SZ, reinterpret_cast<const BYTE*>(L""), sizeof(wchar_t));
    }
  }
  ~CopyWithoutDll() {
    RegDeleteKeyW(HKEY_CURRENT_USER, key_.c_str());
    DeleteFileW(path_.c_str());
  }
  CopyWithoutDll(const CopyWithoutDll&) = delete;
  CopyWithoutDll& operator=(const CopyWithoutDll&) = delete;
  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_, key_;
};

class FailedStartUp : public ::testing::TestWithParam<Case> {};

TEST_P(FailedStartUp, ShowsTheErrorBoxAndExitsWithMinusOne) {
  std::wstring program = wide_from_cp936(installer_folder() + "\\" + GetParam().program);
  ErrorBoxRun run;
  if (GetParam().disabled_dll) {
    CopyWithoutDll copy(program, GetParam().disabled_dll);
    run = run_expecting_error_box(L"\"" + copy.path() + L"\"");
  } else {
    run = run_expecting_error_box(L"\"" + program + L"\"");
  }
  EXPECT_TRUE(run.box_shown);
  EXPECT_NE(run.box_text.find(L"运行时出错!"), std::wstring::npos);
  for (const wchar_t* message : GetParam().messages)
    EXPECT_NE(run.box_text.find(message), std::wstring::npos)
        << ::testing::PrintToString(std::wstring(message)) << " not in " << ::testing::PrintToString(run.box_text);
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.exit_code, 0xFFFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(Blocks, FailedStartUp,
                         ::testing::Values(Case{"VantiroSetupCutBlock.exe", {L"载入窗口模板数据段出错!"}},
                                           Case{"VantiroSetupNoWindow.exe", {L"载入启动窗口失败"}}));

// RPC_E_CHANGED_MODE: COM was already initialised on the thread in the multithreaded apartment.
INSTANTIATE_TEST_SUITE_P(Ole, FailedStartUp,
                         ::testing::Values(Case{"VantiroSetupComTaken.exe",
                                                {L"初始化 OLE 失败，HRESULT 0x80010106"}}));

// gdiplus.dll not loadable: the kit cannot draw, so the window is not loaded.
INSTANTIATE_TEST_SUITE_P(GdiPlus, FailedStartUp,
                         ::testing::Values(Case{"..\\VantiroSetup.exe",
                                                {L"载入启动窗口失败", L"GDI+ 启动失败：载入 gdiplus.dll 失败"},
                                                L"gdiplus"}));

}  // namespace
