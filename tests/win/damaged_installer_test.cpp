// The installer built with a damaged window block: it stops at start-up in the run time's error
// box and ends with exit code -1, never a crash and never a window.
#include <gtest/gtest.h>
#include <windows.h>

#include "error_box_watch.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/process.h"

namespace {

struct Case {
  const char* program;
  const wchar_t* message;
};

class DamagedInstaller : public ::testing::TestWithParam<Case> {};

TEST_P(DamagedInstaller, ShowsTheErrorBoxAndExitsWithMinusOne) {
  std::wstring program = wide_from_cp936(installer_folder() + "\\" + GetParam().program);
  ErrorBoxRun run = run_expecting_error_box(L"\"" + program + L"\"");
  EXPECT_TRUE(run.box_shown);
  EXPECT_NE(run.box_text.find(GetParam().message), std::wstring::npos);
  EXPECT_NE(run.box_text.find(L"运行时出错!"), std::wstring::npos);
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.exit_code, 0xFFFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(Blocks, DamagedInstaller,
                         ::testing::Values(Case{"VantiroSetupCutBlock.exe", L"载入窗口模板数据段出错!"},
                                           Case{"VantiroSetupNoWindow.exe", L"载入启动窗口失败"}));

}  // namespace
