#!/usr/bin/env bash
# A link saved by make_shell_link, read by lnkinfo (liblnk) on the Linux side: it names the
# target, keeps the given description and arguments, and replacing it changes the target.
set -euo pipefail
tool=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/wine-env.sh"
drive_c="$WINEPREFIX/drive_c"
dir="vantiro-lnkinfo-$$"
mkdir -p "$drive_c/$dir/app.v2" "$drive_c/$dir/程序"
trap 'rm -rf "$drive_c/$dir"' EXIT
printf 'MZ' > "$drive_c/$dir/app.v2/Vantiro.exe"
printf 'MZ' > "$drive_c/$dir/app.v2/Uninstall.exe"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$root/tools/wine-run.sh" "$tool" "C:\\$dir\\程序\\Vantiro" "C:\\$dir\\app.v2\\Vantiro.exe" "维护" "/x" \
  || fail "make_shell_link returned false"
lnk="$drive_c/$dir/程序/Vantiro.lnk"
[ -f "$lnk" ] || fail "no $lnk"
info=$(lnkinfo "$lnk")
echo "$info"
grep -qF "Local path			: C:\\$dir\\app.v2\\Vantiro.exe" <<<"$info" || fail "target not named"
grep -qF "Command line arguments		: /x" <<<"$info" || fail "arguments missing"
grep -qF "Description			: 维护" <<<"$info" || fail "description missing"
grep -q "Icon location" <<<"$info" && fail "icon location set"

"$root/tools/wine-run.sh" "$tool" "C:\\$dir\\程序\\Vantiro" "C:\\$dir\\app.v2\\Uninstall.exe" \
  || fail "replacing returned false"
info=$(lnkinfo "$lnk")
grep -qF "Local path			: C:\\$dir\\app.v2\\Uninstall.exe" <<<"$info" || fail "not replaced"
grep -q "Description" <<<"$info" && fail "old description kept"
echo "lnkinfo: ok"
