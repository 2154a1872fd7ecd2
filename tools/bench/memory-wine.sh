#!/usr/bin/env bash
# Memory of the running installer under Wine, read from Linux: private (anonymous) memory and
# the installer image's own mappings, before any click and during a quick install, next to the
# size of the archive it carries. An image mapped from the file shows its sections as mappings
# of VantiroSetup.exe; one copied into private memory shows them anonymous.
# usage: tools/bench/memory-wine.sh [VantiroSetup.exe]   (default: the win64 build)
# Needs a display (run under xvfb-run -a) and the private prefix (tools/wine-prefix.sh).
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/wine-env.sh"
exe=${1:-$root/build/win64/VantiroSetup.exe}
probe=$root/build/win64/tests/ui_probe.exe
work=$root/build/bench/memory
mkdir -p "$work"
. "$root/tests/e2e/window_driver.sh"

archive=$(unzip -l "$root/build/win64/app/vantiro.zip" >/dev/null 2>&1 && stat -c %s "$root/build/win64/app/vantiro.zip")
name=$(basename "$exe")

# The Wine process of this installer: its command line is the program's path as started.
installer_pid() {
  local p
  for p in $(pgrep -f "$name"); do
    [ "$(tr '\0' '\n' <"/proc/$p/cmdline" 2>/dev/null | head -n 1)" = "$exe" ] && { echo "$p"; return; }
  done
}

# kB figures from /proc/<pid>/smaps: all anonymous memory, and the image's own mappings.
report() {
  local pid=$1 when=$2
  awk -v name="$name" -v when="$when" -v archive="$archive" '
    /^[0-9a-f]+-[0-9a-f]+ / {image = index($0, name) > 0; next}
    /^Anonymous:/ {anon += $2; if (image) image_anon += $2}
    /^Rss:/ {if (image) image_rss += $2}
    /^Size:/ {if (image) image_size += $2}
    END {
      printf "%s: private (anonymous) memory %.1f MiB; %s mapped from its file: %.1f MiB of %.1f MiB resident, %.1f MiB of it anonymous; archive %.1f MiB\n",
        when, anon / 1024, name, image_rss / 1024, image_size / 1024, image_anon / 1024, archive / 1048576
    }' "/proc/$pid/smaps"
}

start "$exe" || exit 1
sleep 2
pid=$(installer_pid)
[ -n "$pid" ] || { echo "installer process not found" >&2; exit 1; }
report "$pid" "before the click"
click "${QUICK[@]}"
sleep 3
report "$pid" "during the install"
for _ in $(seq 1 120); do probe; [ "$(field 立即体验 7)" = 1 ] && break; sleep 1; done
report "$pid" "on the finished page"
kill "$pid" 2>/dev/null
