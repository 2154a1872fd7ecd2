// A failed allocation ends the program in the run time's error box: a file whose version
// resource claims an enormous size makes the version reader ask for a block that cannot be
// given, also when no later request can be met either; an enormous request through an aligned
// form of operator new ends there too.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "platform/runtime/codepage.h"
#include "platform/runtime/files.h"
#include "platform/runtime/handles.h"
#include "support/error_boxes.h"

namespace {

using test_support::ErrorBoxRun;
using test_support::run_expecting_error_box;

// The size written into the damaged resource: its version block would be about twice as
// large, well beyond what a 32-bit process can hold.
constexpr DWORD kClaimedResourceSize = 0x3FFFFFF0;

std::string read_all(const std::string& path) {
  FileHandle f(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  std::string bytes;
  if (!f) return bytes;
  bytes.resize(GetFileSize(f.get(), nullptr));
  DWORD n = 0;
  if (!bytes.empty()) ReadFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
  return bytes;
}

template <typename T>
T* at(std::string& image, std::size_t offset) {
  return offset + sizeof(T) <= image.size() ? reinterpret_cast<T*>(image.data() + offset) : nullptr;
}

// Sets the size of the first RT_VERSION resource in a PE file's bytes; false when the file has
// none. Walks type, name and language levels, taking the first entry of each below the type.
bool claim_version_size(std::string& image, DWORD size) {
  auto dos = at<IMAGE_DOS_HEADER>(image, 0);
  if (!dos) return false;
  auto nt = at<IMAGE_NT_HEADERS>(image, dos->e_lfanew);
  if (!nt) return false;
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE];
  auto sections = IMAGE_FIRST_SECTION(nt);
  std::size_t root = 0;
  for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
    const IMAGE_SECTION_HEADER& s = sections[i];
    if (dir.VirtualAddress >= s.VirtualAddress && dir.VirtualAddress < s.VirtualAddress + s.SizeOfRawData)
      root = s.PointerToRawData + (dir.VirtualAddress - s.VirtualAddress);
  }
  if (!root) return false;
  std::size_t directory = root;
  WORD wanted = reinterpret_cast<std::uintptr_t>(RT_VERSION);
  for (int level = 0; level < 3; ++level) {
    auto d = at<IMAGE_RESOURCE_DIRECTORY>(image, directory);
    if (!d) return false;
    auto entries = at<IMAGE_RESOURCE_DIRECTORY_ENTRY>(image, directory + sizeof *d);
    if (!entries) return false;
    const IMAGE_RESOURCE_DIRECTORY_ENTRY* chosen = nullptr;
    for (int i = 0; i < d->NumberOfNamedEntries + d->NumberOfIdEntries; ++i)
      if (level > 0 || (!entries[i].NameIsString && entries[i].Id == wanted)) {
        chosen = &entries[i];
        break;
      }
    if (!chosen) return false;
    if (level < 2) {
      if (!chosen->DataIsDirectory) return false;
      directory = root + chosen->OffsetToDirectory;
    } else {
      auto data = at<IMAGE_RESOURCE_DATA_ENTRY>(image, root + chosen->OffsetToData);
      if (!data) return false;
      data->Size = size;
      return true;
    }
  }
  return false;
}

// The box's message for a failed request of `bytes`, as its static texts read: the whole text,
// each line as the run time lays it out.
std::wstring allocation_box_text(unsigned long long bytes) {
  return L"运行时出错!\r\n\r\n错误代码：-1\r\n错误信息：分配 " + std::to_wstring(bytes) + L" 字节内存失败!\n";
}

void expect_allocation_box(const ErrorBoxRun& run, unsigned long long bytes) {
  EXPECT_TRUE(run.box_shown);
  EXPECT_EQ(run.box_text, allocation_box_text(bytes));
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.exit_code, 0xFFFFFFFFu);
}

std::wstring quoted(const char* program) { return L"\"" + wide_from_cp936(program) + L"\""; }

// The version reader's probes: the plain one, and the one in which memory is gone after the
// first refused request, so that the box must be made and the program ended without allocating.
struct ReaderProbe {
  const char* name;
  const char* program;
};

void PrintTo(const ReaderProbe& probe, std::ostream* out) { *out << probe.name; }

class AllocationFailure : public ::testing::TestWithParam<ReaderProbe> {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    damaged_ = std::string(temp) + "vantiro-huge-version-" + std::to_string(GetCurrentProcessId()) + ".exe";
    std::string image = read_all(VANTIRO_TEST_FIXTURE);
    ASSERT_FALSE(image.empty());
    ASSERT_TRUE(claim_version_size(image, kClaimedResourceSize));
    BytesView bytes{reinterpret_cast<const std::uint8_t*>(image.data()), static_cast<std::uint32_t>(image.size())};
    ASSERT_TRUE(save_bytes_to_file(damaged_, bytes));
  }
  void TearDown() override { DeleteFileA(damaged_.c_str()); }

  static std::wstring probe_command(const std::string& file) {
    return quoted(GetParam().program) + L" " + wide_from_cp936(file);
  }

  std::string damaged_;
};

TEST_P(AllocationFailure, AnEnormousVersionBlockEndsInTheErrorBox) {
  // What the reader will ask for is what Windows reports for the damaged file.
  DWORD asked = GetFileVersionInfoSizeA(damaged_.c_str(), nullptr);
  ASSERT_GT(static_cast<LONG>(asked), 0x40000000) << "the damaged resource no longer claims an enormous size";

  expect_allocation_box(run_expecting_error_box(probe_command(damaged_)), asked);
}

// The control: the same probe on the undamaged file reads its version and shows nothing.
TEST_P(AllocationFailure, TheUndamagedFileIsReadWithoutABox) {
  ErrorBoxRun run = run_expecting_error_box(probe_command(VANTIRO_TEST_FIXTURE), 30000);
  EXPECT_FALSE(run.box_shown);
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.exit_code, 0u);
}

INSTANTIATE_TEST_SUITE_P(Probes, AllocationFailure,
                         ::testing::Values(ReaderProbe{"Plain", VANTIRO_TEST_PROBE},
                                           ReaderProbe{"MemoryGoneAfterTheFirstRefusal", VANTIRO_TEST_MEMORY_GONE_PROBE}),
                         [](const auto& info) { return std::string(info.param.name); });

// Beyond what a 32-bit process can hold, and beyond the 64-bit probes' ceiling.
constexpr unsigned long long kAlignedRequest = 0x80000000ull;

// The aligned forms, one object and an array: the probe first checks that the nothrow form gives
// null (exit code 3 when it gave memory), then asks through the throwing form.
class AlignedAllocationFailure : public ::testing::TestWithParam<const char*> {};

TEST_P(AlignedAllocationFailure, AnEnormousRequestEndsInTheErrorBox) {
  std::wstring command = quoted(VANTIRO_TEST_ALIGNED_PROBE) + L" " + wide_from_cp936(GetParam()) + L" " +
                         std::to_wstring(kAlignedRequest);
  expect_allocation_box(run_expecting_error_box(command), kAlignedRequest);
}

INSTANTIATE_TEST_SUITE_P(Forms, AlignedAllocationFailure, ::testing::Values("object", "array"),
                         [](const auto& info) { return std::string(info.param); });

// A request that fails while the box is up, from the probe window's timer in the box's message
// loop, memory being gone, ends the program with -1 at once, whether or not the box was seen.
TEST(AllocationFailureWhileTheBoxIsUp, EndsTheProgramWithMinusOne) {
  ErrorBoxRun run = run_expecting_error_box(quoted(VANTIRO_TEST_BOX_LOOP_PROBE));
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.exit_code, 0xFFFFFFFFu);
}

}  // namespace
