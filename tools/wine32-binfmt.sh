#!/usr/bin/env bash
# wine32-binfmt.sh [on|off]
# on: makes this machine run i386 Linux programs (the 32-bit Wine loader) when its kernel does
# not: through qemu-user, registered with binfmt_misc under a name of its own. The kernel tries
# the newest registration first, so this one serves the run even where another qemu is
# registered already; a kernel that runs i386 programs itself is left alone.
# Exit 0: 32-bit programs run. Exit 77: they cannot run here (binfmt_misc cannot be mounted or
# written), with the reason. Exit 1: a package is missing (tools/setup-deps.sh installs them).
# off: takes this registration away again, and nothing else. While it is on, a 64-bit prefix
# that boots also sets up its 32-bit half under qemu, so the 32-bit run turns it on only for its
# own time.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=/proc/sys/fs/binfmt_misc
name=vantiro-i386
entry="$dir/$name"
if [ "${1:-on}" = off ]; then
  [ -e "$entry" ] && echo -1 > "$entry" 2>/dev/null
  exit 0
fi
loader=/usr/lib/wine/wine
[ -x "$loader" ] || { echo "wine32-binfmt: $loader missing: wine32:i386 is not installed" >&2; exit 1; }
# qemu-i386 of tools/setup-deps.sh (far quicker with Wine), else Debian's own.
qemu="$root/build/deps/qemu/qemu-i386"
[ -x "$qemu" ] || qemu=/usr/bin/qemu-i386-static
[ -x "$qemu" ] || { echo "wine32-binfmt: no qemu-i386: run tools/setup-deps.sh" >&2; exit 1; }

# A registration left over from a run that was killed names a qemu that may be gone.
[ -e "$entry" ] && echo -1 > "$entry" 2>/dev/null
i386_magic=7f454c4601010100000000000000000002000300
other_i386_entry() { grep -lsx "magic $i386_magic" "$dir"/* 2>/dev/null | grep -q .; }
if "$loader" --version >/dev/null 2>&1 && ! other_i386_entry; then
  exit 0  # the kernel runs them itself
fi

if [ ! -e "$dir/register" ] && ! mount -t binfmt_misc binfmt_misc "$dir" 2>/dev/null; then
  echo "wine32-binfmt: binfmt_misc cannot be mounted on this machine" >&2
  exit 77
fi
# The kernel reads the \x escapes itself. F: qemu is opened now, so it serves every namespace.
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
if ! printf '%s\n' ":$name:M::$magic:$mask:$qemu:F" > "$dir/register" 2>/dev/null; then
  echo "wine32-binfmt: qemu-i386 cannot be registered with binfmt_misc here" >&2
  exit 77
fi
if ! "$loader" --version >/dev/null 2>&1; then
  echo "wine32-binfmt: i386 programs still do not run after registering $qemu" >&2
  echo -1 > "$entry" 2>/dev/null
  exit 77
fi
echo "wine32-binfmt: i386 programs run through $qemu" >&2
exit 0
