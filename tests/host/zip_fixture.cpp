/*
 * Builds zip archives in memory for the unpack tests and seeds. Each entry's data is raw-deflated
 * with zlib or kept as is, then written as a local header followed by the data. A matching central
 * directory record, holding that header's offset, is collected in a second buffer. After the last
 * entry the central directory is appended, and an end record gives its size and start. The entry's
 * optional fields replace the method, CRC or uncompressed size, and corrupt_stream flips written
 * bytes, so damaged archives come from the same path as sound ones.
 */
#include "zip_fixture.h"

#include <zlib.h>

namespace {

// Zip fields are little-endian: low byte first.
void put16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// windowBits -15 gives raw deflate with no zlib header or trailer, the form method 8 stores. The
// buffer is sized from deflateBound so one Z_FINISH call finishes.
std::string raw_deflate(const std::string& data) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, data.size()) + 16, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

}  // namespace

std::string make_zip(const std::vector<FixtureEntry>& entries, std::optional<std::uint16_t> count) {
  std::string zip, central;
  for (const auto& e : entries) {
    const std::uint32_t offset = static_cast<std::uint32_t>(zip.size());
    std::string body = e.deflate ? raw_deflate(e.data) : e.data;
    // XORs up to eight bytes with 0x5A, starting a third of the way in. For a 300-byte body that
    // is bytes 100 to 107.
    if (e.corrupt_stream)
      for (std::size_t i = body.size() / 3; i < body.size() && i < body.size() / 3 + 8; ++i)
        body[i] = static_cast<char>(body[i] ^ 0x5A);
    const std::uint16_t method = e.method.value_or(e.deflate ? 8 : 0);
    // The CRC is computed over the uncompressed data, so it stays right whether the body is
    // deflated or stored.
    const std::uint32_t crc = e.crc.value_or(static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), static_cast<uInt>(e.data.size()))));
    const std::uint32_t size = e.stored_size.value_or(static_cast<std::uint32_t>(e.data.size()));

    put32(zip, 0x04034B50);
    put16(zip, 20);
    put16(zip, e.flags);
    put16(zip, method);
    put32(zip, 0);  // DOS time and date
    put32(zip, crc);
    put32(zip, static_cast<std::uint32_t>(body.size()));
    put32(zip, size);
    put16(zip, static_cast<std::uint32_t>(e.name.size()));
    put16(zip, 0);
    zip += e.name;
    zip += body;

    put32(central, 0x02014B50);
    put16(central, 20);
    put16(central, 20);
    put16(central, e.flags);
    put16(central, method);
    put32(central, 0);
    put32(central, crc);
    put32(central, static_cast<std::uint32_t>(body.size()));
    put32(central, size);
    put16(central, static_cast<std::uint32_t>(e.name.size()));
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put32(central, 0x20);
    put32(central, offset);
    central += e.name;
  }
  const std::uint32_t central_at = static_cast<std::uint32_t>(zip.size());
  zip += central;
  const std::uint16_t n = count.value_or(static_cast<std::uint16_t>(entries.size()));
  put32(zip, 0x06054B50);
  put16(zip, 0);
  put16(zip, 0);
  put16(zip, n);
  put16(zip, n);
  put32(zip, static_cast<std::uint32_t>(central.size()));
  put32(zip, central_at);
  put16(zip, 0);
  return zip;
}
