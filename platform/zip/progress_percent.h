#pragma once
// The progress value after entry i (counted from 0) of n: the integer part of i / n * 100,
// computed exactly (no floating-point rounding).
#include <cstdint>

inline int progress_percent(std::uint64_t i, std::uint64_t n) {
  return n == 0 ? 0 : static_cast<int>(i * 100 / n);
}
