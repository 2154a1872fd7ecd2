#!/usr/bin/env bash
# The product build itself, build/win32/VantiroSetup.exe, installs under 32-bit Wine: one quick
# install with the defaults, driven by real clicks on a display of its own, checked with real
# clients, then "立即体验". 32-bit Wine runs through qemu-user here (tools/wine32-binfmt.sh), a few
# times slower than native; the prefix (build/wine/prefix32) is booted once and kept.
# Usage: product_install_32.sh [VantiroSetup.exe]
# Exit 0 passed, 1 failed, 77 skipped: only outside CI, when VANTIRO_SKIP_WIN32_RUN asks for it.
# A machine that cannot run 32-bit programs fails, with the reason.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
exe=$(realpath -m "${1:-$root/build/win32/VantiroSetup.exe}")
case "${CI:-}" in "" | false | 0) in_ci="" ;; *) in_ci=yes ;; esac

if [ -n "${VANTIRO_SKIP_WIN32_RUN:-}" ]; then
  if [ -z "$in_ci" ]; then
    echo "SKIPPED: the 32-bit product run (VANTIRO_SKIP_WIN32_RUN is set)"
    exit 77
  fi
  echo "note: VANTIRO_SKIP_WIN32_RUN is set, but CI always runs the product"
fi
[ -f "$exe" ] || { echo "FAIL: $exe is missing: build the win32 preset first"; exit 1; }

. "$root/tools/wine32-env.sh"
# Under qemu the boot takes about half a minute on 8 cores, a process start a few seconds; the
# limits leave room for a slow 2-core machine and still end a hang long before CI's own limit.
export VANTIRO_WINE_BOOT_LIMIT=${VANTIRO_WINE_BOOT_LIMIT:-600}
# Each wait below for the installer or a program it starts is as long as any one Wine call.
export VANTIRO_WINE_LIMIT=300
. "$root/tests/e2e/harness.sh"
within_pause=2

if [ -z "$own_display" ]; then
  # 32-bit programs run through this scenario's own registration, for its time only; whatever
  # the machine had registered before is left as it was.
  trap '"$root/tools/wine32-binfmt.sh" off' EXIT
  reason=$("$root/tools/wine32-binfmt.sh" on 2>&1)
  case $? in
    0) ;;
    77) echo "FAIL: this machine cannot run 32-bit programs, so the product cannot be run: $reason"; exit 1 ;;
    *) echo "FAIL: the 32-bit Wine is not installed (tools/setup-deps.sh): $reason"; exit 1 ;;
  esac
  # A display of its own, so no other test's window is under its clicks.
  on_own_display "$0" "$exe"
  exit $?
fi

finish() {
  timeout -k 5 60 "$WINESERVER" -k 2>/dev/null
  summary "product run (32-bit)"
  exit $?
}

start=$SECONDS
"$root/tools/wine-prefix.sh" || { bad "the 32-bit prefix boots (the reason is above)"; finish; }
echo "prefix ready after $((SECONDS - start)) s"
# A persistent server keeps the prefix's services up between the processes below.
"$WINESERVER" -p 600

build32=$(dirname "$exe")
crash="$build32/tests/crash_on_purpose.exe"
[ -f "$crash" ] && crash_ends_without_debugger "$crash" 60

# The product build's own DLL commands and version reader: the bound functions are called with
# the 32-bit calling convention only here.
for t in tests/version/version_reader_test.exe tests/dll/dll_commands_test.exe; do
  [ -f "$build32/$t" ] || continue
  log="$(dirname "$WINEPREFIX")/$(basename "$t" .exe)-32.log"
  "$WINE" "$build32/$t" >"$log" 2>&1
  rc=$?
  expect "$(basename "$t") (i686) passes" test "$rc" = 0
  [ "$rc" = 0 ] || sed 's/^/    /' "$log" | tail -n 40
done

archive="$build32/app/vantiro.zip"
read_archive "$archive"
folder_win="$docs_win\\Vantiro"
folder=$(unix_of "$folder_win")
rm -rf "$folder" "$desktop_link" "$group"
forget_install

# The installer from a folder of its own inside the prefix, as a downloaded copy would be.
setup_dir="$drive_c/Downloads"
mkdir -p "$setup_dir" && cp "$exe" "$setup_dir/VantiroSetup.exe"
start=$SECONDS
# It runs through the whole scenario below: its own, longer limit.
VANTIRO_WINE_LIMIT=1200 "$WINE" 'C:\Downloads\VantiroSetup.exe' >/dev/null 2>&1 &
pid=$!
window=""
# Done when the window shows or the installer has ended without one.
find_window() {
  window=$(xdotool search --onlyvisible --name '^Vorn$' 2>/dev/null | head -n 1)
  [ -n "$window" ] || ! kill -0 "$pid" 2>/dev/null
}
within "$VANTIRO_WINE_LIMIT" find_window
if [ -z "$window" ]; then
  bad "the installer shows its window"
  kill "$pid" 2>/dev/null
  finish
fi
ok "the installer shows its window after $((SECONDS - start)) s"
sleep 10  # its first painting, emulated
eval "$(xdotool getwindowgeometry --shell "$window")"
wx=$X wy=$Y
click "${QUICK[@]}"

installed() {
  [ "$(stat -c %s "$folder/Vantiro.exe" 2>/dev/null)" = "$exe_size" ] && [ ! -e "$folder/kelvaro.zip" ] &&
    [ -e "$desktop_link" ]
}
start=$SECONDS
expect "the quick install unpacks and completes" within "$VANTIRO_WINE_LIMIT" installed
echo "install took $((SECONDS - start)) s"
expect "every archive entry is unpacked with its bytes" unpacked_from "$folder" "$archive"
expect "no kelvaro.zip; nothing else in the folder" only_archive_files "$folder"
expect "the nine uninstall values, exactly" entry_is "$folder_win"
expect "the Run value names Vantiro.exe, in quotes" run_value_names "$folder_win"
# A link may still be being written when it first shows.
expect "both links name the installed Vantiro.exe" within 60 links_to "$folder_win"

click "${LAUNCH[@]}"
code=""
ended() { ! kill -0 "$pid" 2>/dev/null; }
if within "$VANTIRO_WINE_LIMIT" ended; then wait "$pid"; code=$?; fi
expect "the installer ends with exit code 0" test "$code" = 0
# 立即体验 starts "<folder>/Vantiro.exe" (the launch joins with a forward slash), as the process shows it.
expect "the installed Vantiro.exe runs" within "$VANTIRO_WINE_LIMIT" prefix_runs "$folder_win/Vantiro.exe"
finish
