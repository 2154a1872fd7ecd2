/*
 * Divides the byte count by 1024 and rounds halves away from zero: 1536 bytes give 2.0.
 */
#include "installer/estimated_size.h"

#include "platform/runtime/text.h"

double estimated_size_kib(std::int32_t bytes) {
  return round_half_away(static_cast<double>(bytes) / 1024.0);
}
