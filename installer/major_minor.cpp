/*
 * Splits on "."; only four-part texts are cut, so "1.2.3" stays whole.
 */
#include "major_minor.h"

Text major_minor_of(const Text& version) {
  std::vector<Text> parts = split_by(version, ".");
  if (parts.size() != 4) return version;
  return join_texts({parts[0], ".", parts[1]});
}
