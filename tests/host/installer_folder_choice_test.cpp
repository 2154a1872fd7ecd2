// The install folder made from the folder dialog's choice.
#include <gtest/gtest.h>

#include "installer/install_folder.h"

namespace {

TEST(FolderChoice, ProductFolderGoesInsideTheChoice) {
  const std::pair<const char*, const char*> cases[] = {
      {"D:\\", "D:\\Vantiro"},
      {"D:\\Apps", "D:\\Apps\\Vantiro"},
      {"D:\\Apps\\Vantiro", "D:\\Apps\\Vantiro\\Vantiro"},
      {"C:\\Users\\用户\\文档", "C:\\Users\\用户\\文档\\Vantiro"},
      // 淺 is 0x9C 0x5C in code page 936: its second byte is no separator.
      {"D:\\淺", "D:\\淺\\Vantiro"},
      {"D:\\淺\\", "D:\\淺\\Vantiro"},
  };
  for (const auto& [chosen, folder] : cases) EXPECT_EQ(install_folder_in(chosen), folder) << chosen;
}

TEST(FolderChoice, ByteSequenceOfTheDoubleByteCase) {
  const Text chosen = "D:\\\x9C\x5C";
  EXPECT_EQ(install_folder_in(chosen), "D:\\\x9C\x5C\\Vantiro");
}

}  // namespace
