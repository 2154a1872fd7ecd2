// Start-up with a stored description under Wine: a good block loads; a damaged one ends the
// program in the run time's error box with exit code -1.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>

#include "../host/description_format_fixture.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/lifetime.h"
#include "support/error_boxes.h"

namespace {

using test_support::ErrorBoxRun;
using test_support::run_expecting_error_box;

// The child is looked for next to this program, with its folder converted from code page 936 to a
// wide path.
std::wstring child() { return wide_from_cp936(installer_folder() + "\\stored_window_child.exe"); }

std::wstring write_block(const Bytes& b, const char* name) {
  wchar_t tmp[MAX_PATH];
  GetTempPathW(MAX_PATH, tmp);
  std::wstring path = std::wstring(tmp) + L"vantiro-" + std::to_wstring(GetCurrentProcessId()) +
                      wide_from_cp936(name) + L".bin";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // child reads it.
  std::ofstream(path.c_str(), std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                      static_cast<std::streamsize>(b.size()));
  return path;
}

class StoredWindowStart : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a block freshly encoded from test_window; a failed encoding stops the test
    // before any child starts.
    EncodeResult e = encode_description(test_window(), assets.resolver());
    ASSERT_TRUE(e.ok()) << e.error;
    block = e.block;
  }
  void TearDown() override {
    for (const std::wstring& f : files) DeleteFileW(f.c_str());
  }
  ErrorBoxRun start_with(const Bytes& b, const char* name) {
    // Each written file is remembered so TearDown deletes it even when a check fails.
    files.push_back(write_block(b, name));
    return run_expecting_error_box(L"\"" + child() + L"\" \"" + files.back() + L"\"", 30000);
  }

  TestAssets assets = test_assets();
  Bytes block;
  std::vector<std::wstring> files;
};

TEST_F(StoredWindowStart, AGoodBlockLoadsWithoutABox) {
  ErrorBoxRun run = start_with(block, "good");
  EXPECT_TRUE(run.ended);
  EXPECT_FALSE(run.box_shown);
  // The child exits with the number of controls it loaded, so this compares that number with the
  // encoded window's count.
  EXPECT_EQ(run.exit_code, test_window().controls.size());
}

TEST_F(StoredWindowStart, DamagedBlocksEndInTheErrorBox) {
  // One byte short, no bytes at all, and a flipped byte at offset 36 each damage the block
  // differently, and each case names the message its box should show.
  Bytes shortened(block.begin(), block.end() - 1);
  Bytes empty;
  Bytes no_window = block;
  no_window[36] ^= 0xFF;  // the first identifier is no longer the window's record
  struct Case {
    const char* name;
    const Bytes& bytes;
    const wchar_t* message;
  } cases[] = {
      {"cut", shortened, L"载入窗口模板数据段出错!"},
      {"empty", empty, L"载入窗口模板数据段出错!"},
      {"nowindow", no_window, L"载入启动窗口失败"},
  };
  for (const Case& c : cases) {
    ErrorBoxRun run = start_with(c.bytes, c.name);
    EXPECT_TRUE(run.box_shown) << c.name;
    EXPECT_NE(run.box_text.find(c.message), std::wstring::npos) << c.name;
    EXPECT_NE(run.box_text.find(L"运行时出错!"), std::wstring::npos) << c.name;
    EXPECT_TRUE(run.ended) << c.name;
    // The run time's exit code -1, read back as a DWORD, is 0xFFFFFFFF.
    EXPECT_EQ(run.exit_code, 0xFFFFFFFFu) << c.name;
  }
}

}  // namespace
