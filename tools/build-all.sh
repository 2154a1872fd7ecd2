#!/usr/bin/env bash
# Configures and builds the three presets; the host one first, since it makes the build-time tools.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in host win32 win64; do
  [ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
