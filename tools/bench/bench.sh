#!/usr/bin/env bash
# Start-up and install timings of the installer under Wine and Xvfb against yardsticks, with the
# runs taken in turn (installer, yardstick, installer, ...) so that the load of the machine falls
# on both alike. Prints each side's median and the ratio installer / yardstick.
#  start-up: process start to the window created and to the window mapped (as the X server sees
#    them), VantiroSetup.exe against minimal_popup.exe, which shows a 560 x 419 popup and no more.
#  install: the click on 快速安装 with the three option boxes unticked to the end of the quick
#    install (its kelvaro.zip removed again), against the same work done bare: the archive copied
#    into the folder, bare_unzip.exe unpacking it there (one Wine process), the copy removed.
# Usage: tools/bench/bench.sh [pairs [installer.exe]]
#   pairs: 11 unless given; installer: build/win64/VantiroSetup.exe unless given (another build of
#   it, kept to compare). Build first with tools/build-all.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/wine-env.sh"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
pairs=${1:-11}
win="$root/build/win64"
installer=${2:-$win/VantiroSetup.exe}
clock="$root/build/host/tools/bench/bench_clock"
popup="$win/tools/bench/minimal_popup.exe"
bare="$win/tools/bench/bare_unzip.exe"
archive="$win/app/vantiro.zip"
for f in "$installer" "$popup" "$bare" "$clock" "$archive"; do
  [ -f "$f" ] || { echo "missing: $f (run tools/build-all.sh)"; exit 1; }
done
[ -d "$WINEPREFIX/drive_c" ] || "$root/tools/wine-prefix.sh"

# The installer runs from a folder of its own on C:, as a downloaded copy would, so that its
# default install folder is Documents\Vantiro.
drive_c="$WINEPREFIX/drive_c"
bench_dir="$drive_c/vt-bench"
rm -rf "$bench_dir" && mkdir -p "$bench_dir"
cp "$installer" "$bench_dir/VantiroSetup.exe"
setup="$bench_dir/VantiroSetup.exe"
folder_win="C:\\users\\$VANTIRO_WINE_USER\\Documents\\Vantiro"
folder="$(vantiro_wine_user_dir)/Documents/Vantiro"
uninstall_key='HKLM\SOFTWARE\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\kelvaro'
clean() {
  rm -rf "$folder" && mkdir -p "$folder"
}
finish() {
  rm -rf "$folder" "$bench_dir"
  "$WINE" reg delete "$uninstall_key" /f >/dev/null 2>&1 || true
  "$WINE" reg delete 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\kelvaro' /f >/dev/null 2>&1 || true
}
trap finish EXIT

"$WINESERVER" -p30 || true  # stays up between the runs (as on a desktop), 30 s after the last
"$WINE" wineboot >/dev/null 2>&1

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

# The window's place: centred on the screen.
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
wx=$(((screen_w - 560) / 2)) wy=$(((screen_h - 419) / 2))
at() { xdotool mousemove --sync $((wx + $1)) $((wy + 252 + $2)); }
click() { at "$1" "$2"; xdotool click 1; sleep 0.4; }

echo "== start-up: process start to the window created / mapped (ms), $pairs pairs"
: >"$bench_dir/setup.txt"; : >"$bench_dir/popup.txt"
"$clock" mapped 560 419 "$WINE" "$setup" >/dev/null || true  # warm-up, not counted
"$clock" mapped 560 419 "$WINE" "$popup" >/dev/null || true
for i in $(seq 1 "$pairs"); do
  "$clock" mapped 560 419 "$WINE" "$setup" >>"$bench_dir/setup.txt" || echo "a start-up of the installer was not timed"
  "$clock" mapped 560 419 "$WINE" "$popup" >>"$bench_dir/popup.txt" || echo "a start-up of the popup was not timed"
done
s_created=$(cut -d' ' -f1 "$bench_dir/setup.txt" | median) s_mapped=$(cut -d' ' -f2 "$bench_dir/setup.txt" | median)
p_created=$(cut -d' ' -f1 "$bench_dir/popup.txt" | median) p_mapped=$(cut -d' ' -f2 "$bench_dir/popup.txt" | median)
echo "installer:     created $s_created  mapped $s_mapped"
echo "minimal popup: created $p_created  mapped $p_mapped"
echo "ratio mapped: $(ratio "$s_mapped" "$p_mapped")  (created: $(ratio "$s_created" "$p_created"); created to mapped: $(awk -v a="$s_mapped" -v b="$s_created" 'BEGIN {print a - b}') against $(awk -v a="$p_mapped" -v b="$p_created" 'BEGIN {print a - b}'))"

# One quick install with the three option boxes unticked; prints the ms from the click to the
# removal of kelvaro.zip, the install's last step.
installer_run() {
  clean
  "$WINE" "$setup" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 1 50); do xdotool search --onlyvisible --name '^Vorn$' >/dev/null 2>&1 && break; sleep 0.2; done
  sleep 1
  click 545 144                             # diy: the custom page
  click 23 104; click 123 104; click 240 104  # the three option boxes
  click 379 135                             # 返回
  at 280 83                                 # over 快速安装
  sleep 0.3
  local ms
  ms=$("$clock" gone "$folder/kelvaro.zip" xdotool click 1) || ms=""
  [ -f "$folder/Vantiro.exe" ] || ms=""
  xdotool key Escape
  for _ in $(seq 1 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$ms"
}
# The same archive written into the folder and unpacked there by the bare extractor.
bare_run() {
  clean
  local ms
  ms=$("$clock" run sh -c 'cp "$1" "$2/kelvaro.zip" && "$3" "$4" "$5\\kelvaro.zip" "$5" && rm "$2/kelvaro.zip"' \
    sh "$archive" "$folder" "$WINE" "$bare" "$folder_win") || ms=""
  [ -f "$folder/Vantiro.exe" ] || ms=""
  echo "$ms"
}

echo "== install: click on 快速安装 to the end of the install / bare write and unpack (ms), $pairs pairs"
: >"$bench_dir/install.txt"; : >"$bench_dir/bare.txt"
bare_run >/dev/null  # warm-up, not counted
for i in $(seq 1 "$pairs"); do
  installer_run >>"$bench_dir/install.txt"
  bare_run >>"$bench_dir/bare.txt"
done
if grep -qx '' "$bench_dir/install.txt" "$bench_dir/bare.txt"; then
  echo "some runs did not finish:"; paste "$bench_dir/install.txt" "$bench_dir/bare.txt"
fi
i_med=$(grep . "$bench_dir/install.txt" | median) b_med=$(grep . "$bench_dir/bare.txt" | median)
echo "installer click to done: $i_med"
echo "bare write and unpack:   $b_med"
echo "ratio: $(ratio "$i_med" "$b_med")"
