#!/usr/bin/env bash
# wine32-binfmt.sh [on|off]
# on: makes this machine run i386 Linux programs (the 32-bit Wine loader) when its kernel does
# not: through qemu-user, registered with binfmt_misc (Debian's qemu-user-static leaves i386 out
# on amd64 hosts, which usually run it natively).
# Exit 0: 32-bit programs run. Exit 77: they cannot run here (binfmt_misc cannot be mounted or
# written), with the reason. Exit 1: a package is missing (tools/setup-deps.sh installs them).
# off: disables the registration again. While it is on, a 64-bit prefix that boots also sets up
# its 32-bit half, each of whose programs takes about a minute under qemu, so the 32-bit run
# turns it on only for its own time.
set -uo pipefail
dir=/proc/sys/fs/binfmt_misc
if [ "${1:-on}" = off ]; then
  [ -e "$dir/qemu-i386" ] && echo 0 > "$dir/qemu-i386" 2>/dev/null
  exit 0
fi
loader=/usr/lib/wine/wine
qemu=/usr/bin/qemu-i386-static
[ -x "$loader" ] || { echo "wine32-binfmt: $loader missing: wine32:i386 is not installed" >&2; exit 1; }
"$loader" --version >/dev/null 2>&1 && exit 0

[ -x "$qemu" ] || { echo "wine32-binfmt: $qemu missing: qemu-user-static is not installed" >&2; exit 1; }
if [ ! -e "$dir/register" ] && ! mount -t binfmt_misc binfmt_misc "$dir" 2>/dev/null; then
  echo "wine32-binfmt: binfmt_misc cannot be mounted on this machine" >&2
  exit 77
fi
if [ ! -e "$dir/qemu-i386" ]; then
  # The kernel reads the \x escapes itself. F: qemu is opened now, so it serves every namespace.
  magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
  mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  if ! printf '%s\n' ":qemu-i386:M::$magic:$mask:$qemu:F" > "$dir/register" 2>/dev/null; then
    echo "wine32-binfmt: qemu-i386 cannot be registered with binfmt_misc here" >&2
    exit 77
  fi
fi
[ "$(cat "$dir/qemu-i386" 2>/dev/null | head -n 1)" = enabled ] || echo 1 > "$dir/qemu-i386" 2>/dev/null
if ! "$loader" --version >/dev/null 2>&1; then
  echo "wine32-binfmt: i386 programs still do not run after registering qemu-i386" >&2
  exit 77
fi
exit 0
