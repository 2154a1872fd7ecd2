// libFuzzer target: arbitrary bytes as the archive. The unpack must not crash, must give sane
// progress values, and must write nothing outside the destination folder.
#include <ioapi.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/zip/unpack_core.h"
#include "posix_unpack_target.h"

namespace fs = std::filesystem;

namespace {

// Made once; removed at exit (a plain array, so it outlives the exit handler).
char g_work[] = "/tmp/vantiro-zip-fuzz-XXXXXX";

const std::string& work_folder() {
  static const std::string folder = [] {
    if (!mkdtemp(g_work)) abort();
    std::atexit([] { fs::remove_all(g_work); });
    return std::string(g_work);
  }();
  return folder;
}

[[noreturn]] void fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "zip_fuzz: %s %s\n", what, detail.c_str());
  abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& work = work_folder();
  const std::string archive = work + "/archive.zip";
  const fs::path out = fs::path(work) / "out";
  std::ofstream(archive, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  zlib_filefunc64_def io;
  fill_fopen64_filefunc(&io);
  PosixUnpackTarget target;
  int last = -1;
  bool hundred = false;
  const int result = unpack_archive(archive, work + "\\out", target, io, [&](int percent) {
    if (percent < 0 || percent > 100 || percent < last || hundred) fail("bad progress value");
    hundred = percent == 100;
    last = percent;
    return std::optional<bool>();
  });
  if (result < -1 || result > 1) fail("bad result");
  if (hundred && result != 1) fail("100 raised for a failed unpack");

  // Nothing but the archive and the destination may exist in the work folder...
  for (const auto& e : fs::directory_iterator(work)) {
    const auto name = e.path().filename().string();
    if (name != "archive.zip" && name != "out") fail("written outside the destination:", name);
  }
  // ...and everything asked for lies inside the destination.
  for (const auto& w : target.written) {
    const fs::path p = fs::path(posix_path(w)).lexically_normal();
    const auto rel = p.lexically_relative(out);
    if (p != out && (rel.empty() || *rel.begin() == "..")) fail("path outside:", w);
  }
  fs::remove_all(out);
  return 0;
}
