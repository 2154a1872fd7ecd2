#pragma once
// The stored form of the window description: one block that the build writes from the
// description table and its asset files, and that the run time reads back at start-up.
// The layout is written down in docs/window-description-format.md.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ui/window_description.h"

// The bytes of a named asset file (an image, the icon); nullopt when there is none.
using AssetResolver = std::function<std::optional<Bytes>(const std::string& name)>;
// Asset bytes by name, as a parsed block hands them out.
using AssetStore = std::map<std::string, Bytes>;

// The block keeps the bytes of whole files (the window's icon, a picture) but not their names:
// a parsed block hands the icon out as kStoredIconName and every other whole file as
// stored_file_name(control number, property number).
inline const std::string kStoredIconName = "window.ico";
std::string stored_file_name(std::uint32_t control, int property, const Bytes& bytes);

struct EncodeResult {
  Bytes block;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// Writes the block for `window`; refuses what the loader would refuse (unknown asset, a value
// that does not fit its kind, a control created before its parent) with a message.
EncodeResult encode_description(const WindowDescription& window, const AssetResolver& assets);

enum class LoadFailure {
  none,
  unreadable_block,   // the bytes do not form a block: "载入窗口模板数据段出错!"
  unloadable_window,  // well-formed, but no window can be built from it: "载入启动窗口失败"
};

struct LoadedDescription {
  WindowDescription window;  // controls in stored order, every kit property of each type
  AssetStore assets;         // images by name, whole files (the icon, pictures) by stored name
};

struct ParseResult {
  LoadFailure failure = LoadFailure::none;
  std::string reason;  // what was wrong, with the byte offset, for logs and tests
  LoadedDescription description;
  bool ok() const { return failure == LoadFailure::none; }
};

// Reads a block strictly: every length, offset and count is checked against the bytes that are
// there before it is used, the block must be used to its last byte, and any fault gives a
// failure result.
ParseResult parse_description(const std::uint8_t* data, std::size_t size);
