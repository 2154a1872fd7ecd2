# Sourced by the Wine scripts: one private, sandboxed prefix under build/, code page 936.
vantiro_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${VANTIRO_WINEPREFIX:-$vantiro_root/build/wine/prefix64}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEARCH="${VANTIRO_WINEARCH:-win64}"
# No Mono or Gecko download prompts; nothing here needs them. Never winemenubuilder, which
# writes menus and .desktop files into the Linux home for every link, and never winedbg: a
# crashing program just ends, instead of waiting for a debugger (tools/wine-prefix.sh also
# turns both off in the prefix's registry, for runs outside these scripts).
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=};winemenubuilder.exe,winedbg.exe=d"
export LC_ALL=zh_CN.UTF-8
export LANG=zh_CN.UTF-8
# With wine32 installed /usr/bin/wine goes through a 32-bit loader this kernel cannot run.
export VANTIRO_WINE_LOADER="${VANTIRO_WINE_LOADER:-/usr/lib/wine/wine64}"
# Every call of "$WINE" ends within VANTIRO_WINE_LIMIT seconds (tools/wine-limited.sh).
export WINE="$vantiro_root/tools/wine-limited.sh"
export VANTIRO_WINE_LIMIT="${VANTIRO_WINE_LIMIT:-300}"
export WINESERVER="${WINESERVER:-/usr/lib/wine/wineserver}"
[ -x "$WINESERVER" ] || WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
# The Windows user of the prefix (Wine names it after the Linux user).
export VANTIRO_WINE_USER="${USER:-$(id -un)}"
vantiro_wine_user_dir() { echo "$WINEPREFIX/drive_c/users/$VANTIRO_WINE_USER"; }
