// Writes the fuzz target's seed archives into the folder given as the first argument.
#include <fstream>
#include <string>

#include "zip_fixture.h"

// Returns 2 without a folder argument.
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string dir = argv[1];
  auto put = [&](const char* name, const std::string& bytes) {
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
  };
  // The seeds cover seven plain entries, folder entries beside a stored one, names with "..", code
  // page 936 names, and an entry whose CRC field is overridden to 1.
  put("seven.zip", make_zip({{"a.db", std::string(300, 'a')}, {"b.dll", "bb"}, {"Uninstall.exe", "u"},
                             {"d.exe", "d"}, {"e.dll", "e"}, {"Vantiro.exe", "v"}, {"g.dll", "g"}}));
  put("folders.zip", make_zip({{"dir/", ""}, {"dir/sub/f.txt", "nested"}, {"x/y", "xy", false}}));
  put("slip.zip", make_zip({{"ok.txt", "1"}, {"../up.txt", "2"}, {"a/../../b.txt", "3"}}));
  put("gbk.zip", make_zip({{"\xD6\xD0\xCE\xC4/\xB2\xE2.txt", "gbk"}}));
  FixtureEntry bad{"bad.bin", std::string(5000, 'z')};
  bad.crc = 1;
  put("crc.zip", make_zip({{"ok.txt", "1"}, bad}));
  return 0;
}
