// The encoder program's parts: asset files found in folders, the block written only when whole.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "asset_folders.h"
#include "description_format_fixture.h"
#include "write_block.h"

namespace fs = std::filesystem;

namespace {

// Builds a fresh folder per test under the temp directory, named by process id and test name,
// saves the test assets into images and icons, and removes the folder afterwards.
class AssetFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("vantiro-desc-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears whatever an earlier run with the same process id and test name left behind.
    fs::remove_all(root);
    fs::create_directories(root / "images");
    fs::create_directories(root / "icons");
    for (const auto& [name, bytes] : assets.files) {
      // Names without a dot get an extension: "icon" becomes icons/icon.ico and "close_1" becomes
      // images/close_1.png.
      std::string file = name.find('.') != std::string::npos ? name : name + (name == "icon" ? ".ico" : ".png");
      save(root / (name == "icon" ? "icons" : "images") / file, bytes);
    }
  }
  void TearDown() override { fs::remove_all(root); }
  static void save(const fs::path& p, const Bytes& b) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  static Bytes load(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // The extra parentheses keep this from parsing as a function declaration.
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  TestAssets assets = test_assets();
  fs::path root;
};

TEST_F(AssetFolder, FindsFilesByNameWithOrWithoutExtension) {
  AssetResolver find = asset_folders_resolver({root / "images", root / "icons"});
  EXPECT_EQ(find("close_1"), assets.files.at("close_1"));
  EXPECT_EQ(find("icon"), assets.files.at("icon"));
  EXPECT_EQ(find("icon.ico"), assets.files.at("icon"));
  EXPECT_FALSE(find("missing"));
  EXPECT_FALSE(find(""));
  // A name that climbs out of the folders is not found, even though icons/icon.ico exists.
  EXPECT_FALSE(find("../icons/icon.ico"));
  save(root / "images" / "close_1.bmp", Bytes{1, 2, 3});
  EXPECT_FALSE(find("close_1")) << "two files named close_1: neither is taken";
}

TEST_F(AssetFolder, WritesABlockThatReadsBack) {
  fs::path out = root / "window.bin";
  std::string error =
      write_description_block(test_window(), asset_folders_resolver({root / "images", root / "icons"}), out);
  ASSERT_EQ(error, "");
  Bytes written = load(out);
  // The folder resolver must give the same bytes as the in-memory test assets, so the file equals
  // a direct encoding.
  EXPECT_EQ(written, encode_description(test_window(), assets.resolver()).block);
  EXPECT_TRUE(parse_description(written.data(), written.size()).ok());
  // A successful write leaves no window.bin.part beside the output.
  EXPECT_FALSE(fs::exists(root / "window.bin.part"));
}

TEST_F(AssetFolder, WritesNothingWhenAnAssetIsMissing) {
  fs::remove(root / "images" / "tab_back.png");
  fs::path out = root / "window.bin";
  std::string error = write_description_block(test_window(), asset_folders_resolver({root / "images", root / "icons"}), out);
  EXPECT_NE(error.find("tab_back"), std::string::npos) << error;
  // A missing asset leaves no output file at all, and the error names the asset.
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
