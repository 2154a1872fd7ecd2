#!/usr/bin/env bash
# The product build itself, build/win32/VantiroSetup.exe, installs under 32-bit Wine: one quick
# install with the defaults, driven by real clicks on a display of its own, checked with real
# clients, then "立即体验". 32-bit Wine runs through qemu-user here, so every process takes about a
# minute to start; the prefix (build/wine/prefix32) is booted once and kept.
# Usage: product_install_32.sh [VantiroSetup.exe]
# Exit 0 passed, 1 failed, 77 skipped: only where 32-bit programs cannot be made to run, or when
# VANTIRO_SKIP_WIN32_RUN is set outside CI.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
exe=$(realpath -m "${1:-$root/build/win32/VantiroSetup.exe}")

if [ -n "${VANTIRO_SKIP_WIN32_RUN:-}" ] && [ -z "${CI:-}" ]; then
  echo "SKIPPED: the 32-bit product run (VANTIRO_SKIP_WIN32_RUN is set)"
  exit 77
fi
[ -f "$exe" ] || { echo "FAIL: $exe is missing: build the win32 preset first"; exit 1; }
# 32-bit programs run for this scenario only; a machine whose kernel runs them natively, or on
# which they were on before, is left as it was.
if [ -z "${VANTIRO_PRODUCT_DISPLAY:-}" ] && ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
  trap '"$root/tools/wine32-binfmt.sh" off' EXIT
fi
"$root/tools/wine32-binfmt.sh" on
case $? in
  0) ;;
  77) echo "SKIPPED: this machine cannot run 32-bit programs (binfmt_misc unavailable)"; exit 77 ;;
  *) echo "FAIL: the 32-bit Wine is not installed (tools/setup-deps.sh)"; exit 1 ;;
esac

. "$root/tools/wine32-env.sh"
# A display of its own, so no other test's window is under its clicks.
if [ -z "${VANTIRO_PRODUCT_DISPLAY:-}" ]; then
  export VANTIRO_PRODUCT_DISPLAY=1
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$exe"
  exit $?
fi

passed=0 failed=0
ok() { passed=$((passed + 1)); echo "ok: $1"; }
bad() { failed=$((failed + 1)); echo "FAIL: $1"; }
expect() { local what=$1; shift; if "$@"; then ok "$what"; else bad "$what"; fi; }
finish() {
  "$WINESERVER" -k 2>/dev/null
  echo "product run (32-bit): $passed passed, $failed failed"
  [ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
  exit $?
}
# Waits up to $1 seconds for a command to succeed.
within() { local limit=$1; shift; local end=$((SECONDS + limit)); until "$@"; do [ $SECONDS -ge $end ] && return 1; sleep 2; done; }

if [ ! -f "$WINEPREFIX/.vantiro-ready" ]; then
  echo "booting the 32-bit prefix $WINEPREFIX (several minutes under qemu)"
  start=$SECONDS
  "$root/tools/wine-prefix.sh" || { bad "the 32-bit prefix boots"; finish; }
  touch "$WINEPREFIX/.vantiro-ready"
  echo "prefix ready after $((SECONDS - start)) s"
fi
# A persistent server keeps the prefix's services up between the processes below.
"$WINESERVER" -p 600

# The product build's own DLL commands and version reader first: the bound functions are called
# with the 32-bit calling convention only here.
build32=$(dirname "$exe")
for t in tests/version/version_reader_test.exe tests/dll/dll_commands_test.exe; do
  [ -f "$build32/$t" ] || continue
  log="$(dirname "$WINEPREFIX")/$(basename "$t" .exe)-32.log"
  "$WINE" "$build32/$t" >"$log" 2>&1
  rc=$?
  expect "$(basename "$t") (i686) passes" test "$rc" = 0
  [ "$rc" = 0 ] || sed 's/^/    /' "$log" | tail -n 30
done

user_dir=$(vantiro_wine_user_dir)
folder="$user_dir/Documents/Vantiro"
key='HKLM\SOFTWARE\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\kelvaro'
run_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
rm -rf "$folder" "$user_dir/Desktop/Vantiro.lnk" "$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vantiro"
"$WINE" reg delete "$key" /f >/dev/null 2>&1
"$WINE" reg delete "$run_key" /v kelvaro /f >/dev/null 2>&1

# The installer from a folder of its own inside the prefix, as a downloaded copy would be.
setup_dir="$WINEPREFIX/drive_c/Downloads"
mkdir -p "$setup_dir" && cp "$exe" "$setup_dir/VantiroSetup.exe"
start=$SECONDS
"$WINE" 'C:\Downloads\VantiroSetup.exe' >/dev/null 2>&1 &
pid=$!
window=""
# Done when the window shows or the installer has ended without one.
find_window() {
  window=$(xdotool search --onlyvisible --name '^Vorn$' 2>/dev/null | head -n 1)
  [ -n "$window" ] || ! kill -0 "$pid" 2>/dev/null
}
within 900 find_window
if [ -z "$window" ]; then
  bad "the installer shows its window"
  kill "$pid" 2>/dev/null
  finish
fi
ok "the installer shows its window after $((SECONDS - start)) s"
sleep 10  # its first painting, emulated
eval "$(xdotool getwindowgeometry --shell "$window")"
# "快速安装" on the start page: (132, 47), 296 x 72 on the page control at (0, 252).
xdotool mousemove --sync $((X + 280)) $((Y + 335)) click 1

installed() {
  [ "$(stat -c %s "$folder/Vantiro.exe" 2>/dev/null)" = 2347008 ] && [ ! -e "$folder/kelvaro.zip" ] &&
    [ -e "$user_dir/Desktop/Vantiro.lnk" ]
}
start=$SECONDS
expect "the quick install unpacks and completes" within 900 installed
echo "install took $((SECONDS - start)) s"
for f in Vantiro.db VantiroCore.dll Uninstall.exe VantiroUpdate.exe VantiroNet.dll Vantiro.exe VantiroRes.dll; do
  expect "$f is installed" test -s "$folder/$f"
done
expect "no kelvaro.zip is left" test ! -e "$folder/kelvaro.zip"

entry=$("$WINE" reg query "$key" 2>/dev/null | iconv -f GBK -t UTF-8 -c | tr -d '\r')
echo "$entry" | sed 's/^/    /'
has() { grep -Eq "$1" <<<"$entry"; }
expect "DisplayVersion is the whole FileVersion" has 'DisplayVersion +REG_SZ +1\.0\.3\.7$'
expect "EstimatedSize is 2292" has 'EstimatedSize +REG_DWORD +0x8f4$'
expect "UninstallString names Uninstall.exe" has 'UninstallString +REG_SZ +.*\\Uninstall\.exe"?$'
expect "NoModify and NoRepair are 1" bash -c "grep -Eq 'NoModify +REG_DWORD +0x1$' <<<\"\$0\" && grep -Eq 'NoRepair +REG_DWORD +0x1$' <<<\"\$0\"" "$entry"
run=$("$WINE" reg query "$run_key" /v kelvaro 2>/dev/null | tr -d '\r')
expect "the Run value names Vantiro.exe" grep -Eq 'kelvaro +REG_SZ +.*Vantiro\.exe"?$' <<<"$run"
target_is_exe() { lnkinfo "$1" 2>/dev/null | grep -Fq "Local path			: C:\\users\\$VANTIRO_WINE_USER\\Documents\\Vantiro\\Vantiro.exe"; }
# A link may still be being written when it first shows.
expect "the desktop link goes to the installed Vantiro.exe" within 60 target_is_exe "$user_dir/Desktop/Vantiro.lnk"
expect "the programs menu link goes to the installed Vantiro.exe" \
  within 60 target_is_exe "$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vantiro/Vantiro.lnk"

# "立即体验" on the finished page: (164, 56), 232 x 56 on the page control.
xdotool mousemove --sync $((X + 280)) $((Y + 336)) click 1
code=""
ended() { ! kill -0 "$pid" 2>/dev/null; }
if within 600 ended; then wait "$pid"; code=$?; fi
expect "the installer ends with exit code 0" test "$code" = 0
vantiro_runs() { # a process of this prefix whose command line names the installed program
  local p
  for p in /proc/[0-9]*; do
    tr '\0' '\n' <"$p/cmdline" 2>/dev/null | grep -Fq 'Documents\Vantiro\Vantiro.exe' &&
      tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -Fxq "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
expect "the installed Vantiro.exe runs" within 600 vantiro_runs
finish
