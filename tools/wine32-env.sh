# Sourced by the 32-bit runs: the product build (i686) under the 32-bit Wine loader, which this
# kernel runs through qemu-user (tools/wine32-binfmt.sh), in a second prefix of its own. The
# native 64-bit wineserver serves the 32-bit processes: the server is busy on every call, and
# running it natively saves the emulation there.
_vantiro_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export VANTIRO_WINEPREFIX="${VANTIRO_WINEPREFIX32:-$_vantiro_root/build/wine/prefix32}"
export VANTIRO_WINEARCH=win32
export VANTIRO_WINE_LOADER=/usr/lib/wine/wine
export WINESERVER=/usr/lib/wine/wineserver64
. "$_vantiro_root/tools/wine-env.sh"
