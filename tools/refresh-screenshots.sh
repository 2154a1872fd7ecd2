#!/usr/bin/env bash
# Refreshes docs/screenshots/page1.png and page2.png: builds, then runs the installer window's
# real-input test under Wine and Xvfb, which saves the start page and the custom page as it
# reaches them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tools/build-all.sh >/dev/null
[ -d build/wine/prefix64/drive_c ] || tools/wine-prefix.sh
work=build/win64/ui-e2e
bash tests/e2e/ui_window.sh build/win64/VantiroSetup.exe build/win64/tests/ui_probe.exe "$work"
mkdir -p docs/screenshots
cp "$work/page1.png" docs/screenshots/page1.png
cp "$work/page2.png" docs/screenshots/page2.png
echo "screenshots: docs/screenshots/page1.png, docs/screenshots/page2.png"
