/*
 * Encodes the window and parses the block back before touching the disk. It then writes to
 * OUT.part and renames that to OUT, so a failed write never reaches OUT itself.
 */
#include "write_block.h"

#include <fstream>

std::string write_description_block(const WindowDescription& window, const AssetResolver& assets,
                                    const std::filesystem::path& out) {
  EncodeResult e = encode_description(window, assets);
  if (!e.ok()) return e.error;
  ParseResult check = parse_description(e.block.data(), e.block.size());
  if (!check.ok()) return "the written block does not read back: " + check.reason;
  std::filesystem::path temp = out;
  temp += ".part";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(e.block.data()), static_cast<std::streamsize>(e.block.size()));
    // flush returns the stream, so a failed open or a failed write both fail this test.
    if (!f.flush()) return "cannot write " + temp.string();
  }
  std::error_code ec;
  std::filesystem::rename(temp, out, ec);
  if (ec) return "cannot write " + out.string() + ": " + ec.message();
  return {};
}
