#!/usr/bin/env bash
# The program imports only from DLLs that Windows loads from its own folder (KnownDLLs and
# the core system DLLs): nothing a file placed beside the installer could stand in for.
# Usage: imports_check.sh objdump program.exe
set -uo pipefail
objdump=$1 exe=$2
allowed=" kernel32.dll user32.dll gdi32.dll advapi32.dll shell32.dll ole32.dll oleaut32.dll msvcrt.dll
          comdlg32.dll shlwapi.dll imm32.dll ntdll.dll "
allowed=" $(echo $allowed) "
status=0
names=$("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
[ -n "$names" ] || { echo "no imports read from $exe"; exit 1; }
for dll in $names; do
  if [[ "$allowed" == *" $dll "* ]]; then echo "ok: $dll"; else echo "FAIL: imports $dll"; status=1; fi
done
exit $status
