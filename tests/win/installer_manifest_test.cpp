/*
 * Checks the manifest embedded in the installer in two ways: as raw text found by exact substring
 * matches, and as a live activation context built from the same resource 1. The first test needs
 * the elevation request, the version 6 common-controls dependency with its token, and each listed
 * supportedOS entry. The second activates the context and confirms that comctl32 then loads from
 * the side-by-side store.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/handles.h"

namespace {

std::string manifest_of(const char* program) {
  // Loading as a data file and image resource maps the image without running any of its code,
  // which is all FindResource needs.
  Module image(LoadLibraryExA(program, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  if (!image) return {};
  HRSRC found = FindResourceA(image.get(), MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
  if (!found) return {};
  HGLOBAL data = LoadResource(image.get(), found);
  // Each failure on the way returns an empty string, so the ASSERT below reports a missing
  // resource rather than a crash.
  return std::string(static_cast<const char*>(LockResource(data)), SizeofResource(image.get(), found));
}

TEST(InstallerManifest, AsksForAdministratorAndCommonControls6) {
  std::string manifest = manifest_of(VANTIRO_TEST_SETUP);
  ASSERT_FALSE(manifest.empty()) << "no manifest resource 1 in " << VANTIRO_TEST_SETUP;
  EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"requireAdministrator\" uiAccess=\"false\"/>"),
            std::string::npos);
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
  EXPECT_NE(manifest.find("publicKeyToken=\"6595b64144ccf1df\""), std::string::npos);
  // Matching is on exact text, so a change in spacing, attribute order or self-closing form fails
  // the test even when the manifest means the same.
  for (const char* os : {"{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                         "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
                         "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
    EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + os + "\"/>"), std::string::npos) << os;
}

TEST(InstallerManifest, IsAValidActivationContext) {
  ACTCTXA context{};
  context.cbSize = sizeof context;
  context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.lpSource = VANTIRO_TEST_SETUP;
  context.lpResourceName = MAKEINTRESOURCEA(1);
  HANDLE handle = CreateActCtxA(&context);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE) << "error " << GetLastError();
  // With the context active, comctl32 comes from the side-by-side version 6.
  ULONG_PTR cookie = 0;
  ASSERT_TRUE(ActivateActCtx(handle, &cookie));
  HMODULE comctl = LoadLibraryW(L"comctl32.dll");
  wchar_t path[MAX_PATH] = L"";
  if (comctl) GetModuleFileNameW(comctl, path, MAX_PATH);
  DeactivateActCtx(0, cookie);
  ReleaseActCtx(handle);
  // The module is checked only after the context is deactivated and released, so a failed load
  // still leaves the thread's activation stack as it was.
  ASSERT_NE(comctl, nullptr);
  EXPECT_NE(std::wstring(path).find(L"winsxs"), std::wstring::npos) << path;
}

}  // namespace
