#!/usr/bin/env bash
# Refreshes the screenshots in docs/screenshots/: builds, then runs the real-input tests under
# Wine and Xvfb, which save the pages as they reach them: the start page and the custom page
# (the window test), the finished page and the progress page (the install test; the progress
# page is a frame grabbed from the screen during the unpack of a sound quick install).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tools/build-all.sh >/dev/null
tools/wine-prefix.sh
work=build/win64/ui-e2e
bash tests/e2e/ui_window.sh build/win64/VantiroSetup.exe build/win64/tests/ui_probe.exe "$work"
install_work=build/win64/install-e2e
bash tests/e2e/install_e2e.sh build/win64/VantiroSetup.exe build/win64-damaged/VantiroSetup.exe \
  build/win64/tests/ui_probe.exe build/win64/tests/install_started_marker.exe build/win64/app/vantiro.zip \
  "$install_work"
mkdir -p docs/screenshots
cp "$work/page1.png" docs/screenshots/page1.png
cp "$work/page2.png" docs/screenshots/page2.png
cp "$install_work/page3.png" docs/screenshots/page3.png
cp "$install_work/page4.png" docs/screenshots/page4.png
echo "screenshots: docs/screenshots/page1.png, page2.png, page3.png, page4.png"
