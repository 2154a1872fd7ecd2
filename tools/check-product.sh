#!/usr/bin/env bash
# Checks a built VantiroSetup.exe: its machine, the GUI subsystem, and that it imports only DLLs
# that Windows loads from its own known set (so nothing placed beside a downloaded installer
# can be picked up through the import table).
# usage: check-product.sh <exe> <i386|x86-64>
set -euo pipefail
exe=$1 arch=$2
case "$arch" in
  i386) objdump=i686-w64-mingw32-objdump; want_format='pei-i386' ;;
  x86-64) objdump=x86_64-w64-mingw32-objdump; want_format='pei-x86-64' ;;
  *) echo "unknown architecture $arch" >&2; exit 2 ;;
esac
fail=0
dump=$("$objdump" -p "$exe")
grep -q "file format $want_format" <<<"$dump" || { echo "FAIL: $exe is not $want_format"; fail=1; }
grep -q 'Subsystem.*(Windows GUI)' <<<"$dump" || { echo "FAIL: $exe is not a GUI program"; fail=1; }
# The KnownDLLs of current Windows versions (plus kernel32's own API sets).
known='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|msvcrt|comdlg32|shlwapi|imm32|rpcrt4|setupapi|ws2_32|combase|sechost)\.dll$'
while read -r dll; do
  lower=$(tr 'A-Z' 'a-z' <<<"$dll")
  if ! grep -Eq "$known" <<<"$lower"; then echo "FAIL: $exe imports $dll, which is not a known DLL"; fail=1; fi
done < <(sed -n 's/.*DLL Name: //p' <<<"$dump")
[ $fail -eq 0 ] && echo "ok: $exe ($arch, GUI, imports: $(sed -n 's/.*DLL Name: //p' <<<"$dump" | tr '\n' ' '))"
exit $fail
