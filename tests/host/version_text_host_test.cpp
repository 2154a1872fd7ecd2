#include <gtest/gtest.h>

#include "installer/version_rules.h"

namespace {

struct PathCase {
  const char* text;
  bool full;
};

TEST(IsFullPath, TableWithDriveRootAllowed) {
  const PathCase cases[] = {
      {"C:\\x", true},
      {"c:/x", true},
      {"D:\\\\Apps\\\\\\x", true},   // collapses to D:\Apps\x
      {"D:\\a//b///c", true},        // collapses to D:\a/b/c
      {"\\\\server\\share", false},  // collapses to \server\share
      {"C:", false},
      {"1:\\x", false},
      {"Cx:\\y", true},  // the colon may stand anywhere
      {"", false},
      {"中文\\x:\\y", false},  // a double-byte first character
      {"Z", false},
      {"@:\\x", false},  // just below A
      {"[:\\x", false},  // just above Z
      {"C:\\", true},
      {" C:\\x", false},  // nothing is trimmed
      {"Vantiro\\Vantiro.exe", false},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(is_full_path(c.text), c.full) << c.text;
    EXPECT_EQ(is_full_path(c.text, false), c.full) << c.text;
  }
}

TEST(IsFullPath, RejectDriveRoot) {
  EXPECT_FALSE(is_full_path("C:\\", true));
  EXPECT_FALSE(is_full_path("C:/", true));
  EXPECT_FALSE(is_full_path("C:\\\\", true));  // collapses to three bytes
  EXPECT_FALSE(is_full_path("C:\\\\\\\\", true));
  EXPECT_TRUE(is_full_path("C:\\x", true));
  EXPECT_TRUE(is_full_path("C:\\\\", false));
}

TEST(IsFullPath, SecondByteBackslashIsNotCollapsed) {
  // 0x81 0x5C is one double-byte character whose second byte is a backslash. Followed by a real
  // backslash it is no pair: the collapsing must see it as the search does, or it would loop
  // on a "pair" it never replaces.
  EXPECT_TRUE(is_full_path("C:\\\x81\x5C\\x"));
  EXPECT_TRUE(is_full_path("C:\\\x81\x5C\\\\x", true));
  EXPECT_FALSE(is_full_path("\x81\x5C\\C:\\x"));
}

TEST(IsFullPath, CallerTextUnchanged) {
  const Text text = "D:\\\\Apps";
  Text copy = text;
  is_full_path(copy);
  EXPECT_EQ(copy, text);
}

TEST(MajorMinor, Table) {
  const std::pair<const char*, const char*> cases[] = {
      {"1.2.3.4", "1.2"},     {"2.5.31.7", "2.5"},  {"1.2.3", "1.2.3"},     {"1.2.3.4.5", "1.2.3.4.5"},
      {"1, 0, 0, 1", "1, 0, 0, 1"}, {"1.2.3.4.", "1.2"}, {"1..3.4", "1."}, {"", ""},
      {".2.3.4", ".2"},       {"1.0.3.7", "1.0"},
  };
  for (const auto& [version, cut] : cases) EXPECT_EQ(major_minor_of(version), cut) << version;
}

}  // namespace
