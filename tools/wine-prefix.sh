#!/usr/bin/env bash
# Boots the private Wine prefix once and sandboxes it: the user's folders become real folders
# inside the prefix (not links into the Linux home), and the installer's font faces are
# substituted by the installed CJK font.
set -euo pipefail
. "$(dirname "$0")/wine-env.sh"

mkdir -p "$(dirname "$WINEPREFIX")"
"$WINE" wineboot -i >/dev/null 2>&1 || true
"$WINESERVER" -w

user_dir=$(vantiro_wine_user_dir)
for d in Desktop Documents Downloads Music Pictures Videos Templates "My Documents"; do
  p="$user_dir/$d"
  if [ -L "$p" ]; then rm -f "$p"; mkdir -p "$p"; fi
done
[ -d "$user_dir/Documents" ] || mkdir -p "$user_dir/Documents"
[ -d "$user_dir/Desktop" ] || mkdir -p "$user_dir/Desktop"
# No link into the Linux home may remain anywhere under the user's folder.
if find "$user_dir" -maxdepth 3 -type l -lname "$HOME*" | grep -q .; then
  echo "wine-prefix: links into $HOME remain under $user_dir" >&2
  exit 1
fi

face="WenQuanYi Micro Hei"
reg="$(dirname "$WINEPREFIX")/fonts.reg"
{
  printf 'Windows Registry Editor Version 5.00\r\n\r\n'
  printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
  for f in "宋体" "SimSun" "新宋体" "NSimSun" "微软雅黑" "Microsoft YaHei" "@微软雅黑" "@Microsoft YaHei"; do
    printf '"%s"="%s"\r\n' "$f" "$face"
  done
  printf '\r\n'
} | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } > "$reg"
"$WINE" regedit /S "Z:${reg//\//\\}"
"$WINESERVER" -w
echo "wine-prefix: ready at $WINEPREFIX"
