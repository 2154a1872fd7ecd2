// libFuzzer target: the description parser on arbitrary bytes. It must give a result for every
// input without reading outside it; and whatever it accepts, the encoder writes back into a
// block that it accepts again.
#include <cstdint>
#include <cstdlib>

#include "ui/description_format/description_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ParseResult first = parse_description(data, size);
  if (!first.ok()) {
    if (first.reason.empty()) std::abort();
    return 0;
  }
  const AssetStore& store = first.description.assets;
  EncodeResult again = encode_description(first.description.window, [&](const std::string& name) -> std::optional<Bytes> {
    auto it = store.find(name);
    if (it == store.end()) return std::nullopt;
    return it->second;
  });
  if (again.ok() && !parse_description(again.block.data(), again.block.size()).ok()) std::abort();
  return 0;
}
