#pragma once
// The head of every kit asset inside a property value: FF D8 FF E0 00 10, "UIKIT-", 32-bit kind.
#include <cstdint>
#include <string_view>

constexpr std::int32_t kAssetImageSet = 5;
constexpr std::int32_t kAssetFont = 9;

inline constexpr std::string_view kAssetMagic("\xFF\xD8\xFF\xE0\x00\x10UIKIT-", 12);
