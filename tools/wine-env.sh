# Sourced by the Wine scripts: one private, sandboxed prefix under build/, code page 936.
vantiro_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${VANTIRO_WINEPREFIX:-$vantiro_root/build/wine/prefix64}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEARCH="${VANTIRO_WINEARCH:-win64}"
# No Mono or Gecko download prompts; nothing here needs them.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export LC_ALL=zh_CN.UTF-8
export LANG=zh_CN.UTF-8
# With wine32 installed /usr/bin/wine goes through a 32-bit loader this kernel cannot run.
export WINE="${WINE:-/usr/lib/wine/wine64}"
export WINESERVER="${WINESERVER:-/usr/lib/wine/wineserver}"
[ -x "$WINESERVER" ] || WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
# The Windows user of the prefix (Wine names it after the Linux user).
export VANTIRO_WINE_USER="${USER:-$(id -un)}"
vantiro_wine_user_dir() { echo "$WINEPREFIX/drive_c/users/$VANTIRO_WINE_USER"; }
