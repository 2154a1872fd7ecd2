#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/runtime/fatal_error.h"
#include "platform/runtime/fixed_text.h"
#include "platform/runtime/registry_path.h"
#include "platform/runtime/text.h"

namespace {

// 淺 in code page 936 is 0x9C 0x5C: its second byte is a backslash.
const Text kShallow = "淺";

TEST(TextTest, SourceLiteralsAreCodePage936) {
  ASSERT_EQ(kShallow.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(kShallow[0]), 0x9C);
  EXPECT_EQ(kShallow[1], '\\');
  EXPECT_EQ(Text("请选择"), Text("\xC7\xEB\xD1\xA1\xD4\xF1"));
}

TEST(TextTest, JoinAndCompare) {
  EXPECT_EQ(join_texts("D:\\Apps", "\\Vantiro"), "D:\\Apps\\Vantiro");
  EXPECT_EQ(join_texts("", "Vantiro"), "Vantiro");
  EXPECT_EQ(join_texts({"a", "", "b", "c"}), "abc");
  EXPECT_EQ(same_text("", ""), 0);
  EXPECT_EQ(same_text("abc", "abc"), 0);
  EXPECT_LT(same_text("ab", "abc"), 0);
  EXPECT_GT(same_text("\x80", "a"), 0);  // bytes compare unsigned
  EXPECT_NE(same_text("\\", "淺"), 0);
  EXPECT_EQ(byte_length("安装"), 4);
}

TEST(TextTest, LeftRightAndByteCodes) {
  EXPECT_EQ(left_bytes("安装", 1), "\xB0");  // the first half of a double-byte character
  EXPECT_EQ(left_bytes("", 1), "");
  EXPECT_EQ(left_bytes("ab", 5), "ab");
  EXPECT_EQ(left_bytes("ab", 0), "");
  EXPECT_EQ(right_bytes("D:\\", 1), "\\");
  EXPECT_EQ(right_bytes("D:\\淺", 1), "\\");  // the last byte, even inside a character
  EXPECT_EQ(right_bytes("ab", 9), "ab");
  EXPECT_EQ(right_bytes("ab", -1), "");
  EXPECT_EQ(byte_code_at("C", 1), 67);
  EXPECT_EQ(byte_code_at("安", 1), -80);  // 0xB0 as a signed byte
  EXPECT_EQ(byte_code_at("", 1), 0);
  EXPECT_EQ(byte_code_at("ab", 3), 0);
  EXPECT_EQ(byte_code_at("ab", 0), 0);
}

TEST(TextTest, FindStepsOverDoubleByteCharacters) {
  struct Case { Text t, sought; std::int32_t start; bool ignore_case; std::int32_t want; };
  const Case cases[] = {
      {"C:\\x", ":\\", 1, false, 2},
      {"Cx:\\y", ":\\", 1, false, 3},
      {"abcabc", "c", 4, false, 6},
      {"abc", "d", 1, false, -1},
      {"abc", "", 1, false, -1},
      {"", "a", 1, false, -1},
      {"淺\\", "\\", 1, false, 3},         // the 0x5C inside 淺 is no backslash
      {"淺\\\\", "\\\\", 1, false, 3},
      {"淺", "\\", 1, false, -1},
      {"ABC", "bc", 1, true, 2},
      {"ABC", "bc", 1, false, -1},
      {"a安b", "b", 1, false, 4},
      // 0x80 (the euro sign) and 0xFF are characters of one byte.
      {"\x80\\", "\\", 1, false, 2},
      {"\xFF" "a", "a", 1, false, 2},
      {"\x80" "a", "A", 1, true, 2},
      {"\x80\x81\x5C\\", "\\", 1, false, 4},  // 0x80, then the character 0x81 0x5C, then "\"
  };
  for (const auto& c : cases)
    EXPECT_EQ(find_in_text(c.t, c.sought, c.start, c.ignore_case), c.want) << c.t << " / " << c.sought;
}

TEST(TextTest, ReplaceIsOnePassFromTheLeft) {
  EXPECT_EQ(replace_in_text("\\\\\\", "\\\\", "\\"), "\\\\");  // three become two
  EXPECT_EQ(replace_in_text("D:\\\\Apps", "\\\\", "\\"), "D:\\Apps");
  EXPECT_EQ(replace_in_text("淺\\x", "\\\\", "\\"), "淺\\x");  // not a pair of backslashes
  EXPECT_EQ(replace_in_text("\x80\\\\", "\\\\", "\\"), "\x80\\");  // 0x80 is one byte: a pair follows it
  EXPECT_EQ(replace_in_text("aaaa", "aa", "b"), "bb");
  EXPECT_EQ(replace_in_text("abab", "ab", "x", 2), "abx");
  EXPECT_EQ(replace_in_text("ababab", "ab", "x", 1, 2), "xxab");
  EXPECT_EQ(replace_in_text("ABab", "ab", "x", 1, -1, false), "xx");
  EXPECT_EQ(replace_in_text("abc", "", "x"), "abc");
}

TEST(TextTest, SplitKeepsEmptyPartsButNoneAfterAFinalSeparator) {
  struct Case { Text t; std::vector<Text> want; };
  const Case cases[] = {
      {"1.2.3.4", {"1", "2", "3", "4"}},
      {"1.2.3.4.", {"1", "2", "3", "4"}},
      {".1", {"", "1"}},
      {"1..3.4", {"1", "", "3", "4"}},
      {"", {}},
      {".", {""}},
      {"1, 0, 0, 1", {"1, 0, 0, 1"}},
      {"安.装", {"安", "装"}},
      {"\x80.\xFF.", {"\x80", "\xFF"}},  // 0x80 and 0xFF take no byte after them
  };
  for (const auto& c : cases) EXPECT_EQ(split_by(c.t, "."), c.want) << c.t;
  EXPECT_EQ(split_by("a淺\\b", "\\"), std::vector<Text>({"a淺", "b"}));
  EXPECT_EQ(split_by("a\x80\\b", "\\"), std::vector<Text>({"a\x80", "b"}));
}

TEST(TextTest, UpperAsciiLeavesDoubleByteCharactersWhole) {
  EXPECT_EQ(upper_ascii("c:/x"), "C:/X");
  // 0x81 0x61 is one character whose second byte looks like 'a'.
  EXPECT_EQ(upper_ascii("\x81" "a" "b"), "\x81" "a" "B");
  EXPECT_EQ(upper_ascii("b\x81"), "B\x81");  // a lone lead byte at the end stays
  // 0x80 and 0xFF are no lead bytes: the letters after them are characters of their own.
  EXPECT_EQ(upper_ascii("\x80" "a" "\xFF" "b"), "\x80" "A" "\xFF" "B");
  EXPECT_EQ(upper_ascii(""), "");
}

TEST(TextTest, HexDigits) {
  EXPECT_EQ(hex_digits(0x080404B0), "80404B0");
  EXPECT_EQ(hex_digits(-1), "FFFFFFFF");
  EXPECT_EQ(hex_digits(0), "0");
  EXPECT_EQ(hex_digits(0x040904E4), "40904E4");
}

TEST(TextTest, SpaceAndZeroBlocks) {
  EXPECT_EQ(space_text(3), "   ");
  EXPECT_EQ(space_text(0), "");
  EXPECT_EQ(space_text(-2), "");
  EXPECT_EQ(zero_bytes(4), Bytes(4, 0));
  EXPECT_TRUE(zero_bytes(0).empty());
}

TEST(TextTest, RoundHalfAway) {
  struct Case { double x; int places; double want; };
  const Case cases[] = {
      {2.5, 0, 3}, {-2.5, 0, -3}, {2.4999, 0, 2}, {0, 0, 0}, {1.005, 2, 1.01},
      {2347008 / 1024.0, 0, 2292}, {1536 / 1024.0, 0, 2}, {1535 / 1024.0, 0, 1},
      {512 / 1024.0, 0, 1}, {511 / 1024.0, 0, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(round_half_away(c.x, c.places), c.want) << c.x;
  double minus = round_half_away(-1 / 1024.0);
  EXPECT_EQ(minus, 0.0);
  EXPECT_TRUE(std::signbit(minus));  // -0
}

TEST(TextTest, BackslashesThatAreCharactersOfTheirOwn) {
  struct Case { Text t; std::size_t last; bool ends; };
  const Case cases[] = {
      {"D:\\", 2, true},
      {"D:\\Apps", 2, false},
      {"D:\\淺", 2, false},        // the 0x5C ending 淺 is no separator
      {"D:\\淺\\", 5, true},
      {"", Text::npos, false},
      {"Vantiro", Text::npos, false},
      {"\\", 0, true},
      // 0x80 (the euro sign) and 0xFF are single bytes, so the "\" after them is a separator...
      {"D:\\\x80\\", 4, true},
      {"D:\\\xFF\\", 4, true},
      {"C:\\\xCF\xC2\xD4\xD8\x80\\VantiroSetup.exe", 8, false},  // C:\下载€\VantiroSetup.exe
      // ...and they do not pair with the lead byte after them.
      {"\x80\x81\x5C", Text::npos, false},
      {"\xFF\x81\x5C", Text::npos, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(last_backslash(c.t), c.last) << c.t;
    EXPECT_EQ(ends_with_backslash(c.t), c.ends) << c.t;
  }
}

TEST(TextTest, RegistryPathSplitsAtTheLastBackslash) {
  struct Case { Text path, key, name; };
  const Case cases[] = {
      {"SOFTWARE\\A\\kelvaro\\", "SOFTWARE\\A\\kelvaro", ""},
      {"SOFTWARE\\A\\kelvaro\\DisplayName", "SOFTWARE\\A\\kelvaro", "DisplayName"},
      {"Software\\Run\\kelvaro", "Software\\Run", "kelvaro"},
      {"name", "", "name"},
      {"Key\\淺", "Key", "淺"},  // the backslash inside 淺 is no separator
      {"Key\x80\\Name", "Key\x80", "Name"},  // 0x80 (the euro sign) is one byte
  };
  for (const auto& c : cases) {
    RegistryPath p = split_registry_path(c.path);
    EXPECT_EQ(p.key, c.key) << c.path;
    EXPECT_EQ(p.value_name, c.name) << c.path;
  }
}

TEST(TextTest, RuntimeErrorTexts) {
  EXPECT_EQ(runtime_error_message(kErrorBadIndex), "数组成员引用下标超出定义范围");
  EXPECT_EQ(runtime_error_box_text(1, "x"), "运行时出错!\r\n\r\n错误代码：1\r\n错误信息：x");
  EXPECT_EQ(runtime_error_box_text(-1, ""), "运行时出错!\r\n\r\n错误代码：-1\r\n错误信息：");
}

// Made without allocating, the allocation failure's box says what any other message of the
// caller's would say in its place.
TEST(TextTest, AllocationFailureBoxTextIsTheCallerMessageBox) {
  const std::int64_t sizes[] = {1, 30, 0x7FFFFFF0, 0x80000000, std::numeric_limits<std::int64_t>::max()};
  for (std::int64_t bytes : sizes) {
    FixedText made;
    allocation_failure_box_text(bytes, made);
    EXPECT_EQ(made.view(), runtime_error_box_text(kCallerMessageCode,
                                                  "分配 " + std::to_string(bytes) + " 字节内存失败!"))
        << bytes;
  }
}

TEST(TextTest, FixedTextNumbers) {
  struct Case { std::int64_t n; const char* want; };
  const Case cases[] = {
      {0, "0"},
      {-1, "-1"},
      {2147483648, "2147483648"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    FixedText t;
    t.append("n=").append_number(c.n);
    EXPECT_EQ(t.view(), std::string("n=") + c.want) << c.n;
  }
}

// A text too long for the buffer is cut before the first character that does not fit, never
// inside a double-byte character, and takes nothing after the cut (the "z" appended last).
TEST(TextTest, FixedTextCutsWholeCharacters) {
  const std::string one_short(FixedText::kCapacity - 1, 'a');
  struct Case { std::string first, then, want; };
  const Case cases[] = {
      {one_short, "b", one_short + "b"},
      {one_short, "bc", one_short + "b"},
      {one_short, "安", one_short},
      {one_short, "安b", one_short},
      {one_short + "b", "c", one_short + "b"},
  };
  for (const Case& c : cases) {
    FixedText t;
    t.append(c.first).append(c.then).append("z");
    EXPECT_EQ(t.view(), c.want) << c.then;
  }
}

}  // namespace
