#!/usr/bin/env bash
# Starts build/win64/VantiroSetup.exe under Wine. Without a display: on a virtual one, with a
# screenshot of the window saved under build/ and its path printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/wine-env.sh"
exe="$root/build/win64/VantiroSetup.exe"
"$root/tools/wine-prefix.sh" >/dev/null
if [ -n "${DISPLAY:-}" ]; then
  # On the user's own display: no time limit.
  exec "$VANTIRO_WINE_LOADER" "$exe"
fi
shot="$root/build/screenshot-run.png"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$WINE" "$1" & pid=$!
  for i in $(seq 1 60); do
    id=$(xdotool search --name "^Vorn$" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 1
  done
  if [ -n "${id:-}" ]; then sleep 2; import -window root "$2"; echo "run: screenshot of the window saved to $2"
  else echo "run: the installer showed no window"; fi
  "$WINESERVER" -k 2>/dev/null || true
' _ "$exe" "$shot"
