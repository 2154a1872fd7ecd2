#!/usr/bin/env bash
# Checks a built VantiroSetup.exe:
# - its machine and the GUI subsystem;
# - that it imports only DLLs that Windows loads from its own known set (so nothing placed beside
#   a downloaded installer can be picked up through the import table), and no kernel32 function
#   that Windows Vista lacks (the manifest names Vista; such an import would stop it starting);
# - that it is stripped, with its debug information in <name>.debug beside it and named in its
#   .gnu_debuglink, and still carries its unwind tables;
# - that its sections lie 4 KiB-aligned in the file, so Windows and Wine map the image from the
#   file rather than reading it into private memory;
# - its size beyond the embedded archive, printed with a breakdown from the link map beside it,
#   within the budget.
# usage: check-product.sh <exe> <i386|x86-64>
set -euo pipefail
exe=$1 arch=$2
case "$arch" in
  i386) objdump=i686-w64-mingw32-objdump; want_format='pei-i386'; unwind='.eh_frame' ;;
  x86-64) objdump=x86_64-w64-mingw32-objdump; want_format='pei-x86-64'; unwind='.pdata' ;;
  *) echo "unknown architecture $arch" >&2; exit 2 ;;
esac
# The most the program may add to the archive it carries, in bytes: the shipped 32-bit program;
# the 64-bit build of the same sources (which the tests run) keeps an unwind entry for every
# function, which holds each of them in the link, and is built for speed, so it gets more room.
case "$arch" in
  i386) overhead_budget=400000 ;;
  x86-64) overhead_budget=450000 ;;
esac
# Alignment of the sections in the file that lets the image be mapped from it.
page_alignment=00001000
# kernel32 functions that Windows Vista does not have.
beyond_vista='^(SetDefaultDllDirectories|AddDllDirectory|RemoveDllDirectory|GetSystemTimePreciseAsFileTime|CreateFile2|GetCurrentProcessorNumberEx|GetLogicalProcessorInformationEx|SetThreadDescription|GetThreadDescription|K32[A-Za-z]+)$'

fail=0
problem() { echo "FAIL: $exe: $*"; fail=1; }
dump=$("$objdump" -p "$exe")
headers=$("$objdump" -h "$exe")
grep -q "file format $want_format" <<<"$dump" || problem "not $want_format"
grep -q 'Subsystem.*(Windows GUI)' <<<"$dump" || problem "not a GUI program"

# The KnownDLLs of current Windows versions (plus kernel32's own API sets).
known='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|msvcrt|comdlg32|shlwapi|imm32|rpcrt4|setupapi|ws2_32|combase|sechost)\.dll$'
while read -r dll; do
  lower=$(tr 'A-Z' 'a-z' <<<"$dll")
  grep -Eq "$known" <<<"$lower" || problem "imports $dll, which is not a known DLL"
done < <(sed -n 's/.*DLL Name: //p' <<<"$dump")
while read -r function; do
  grep -Eq "$beyond_vista" <<<"$function" && problem "imports $function from kernel32, which Windows Vista lacks"
done < <(awk '/DLL Name: / {k = tolower($3) == "kernel32.dll"; next} k && NF == 3 && $2 ~ /^[0-9]+$/ {print $3} /^$/ {k = 0}' <<<"$dump")

debug_file="${exe%.exe}.debug"
grep -q '\.debug_' <<<"$headers" && problem "not stripped: it holds debug sections"
grep -q '\.gnu_debuglink' <<<"$headers" || problem "no .gnu_debuglink naming its debug file"
[ -s "$debug_file" ] || problem "no debug file $debug_file beside it"
[ -s "$debug_file" ] && ! "$objdump" -h "$debug_file" | grep -q '\.debug_info' && problem "$debug_file holds no debug information"
awk -v s="$unwind" '$2 == s && $3 !~ /^0+$/ {found = 1} END {exit !found}' <<<"$headers" ||
  problem "its unwind table $unwind is missing or empty"

grep -Eq "^FileAlignment[[:space:]]+$page_alignment\$" <<<"$dump" ||
  problem "file alignment $(awk '/^FileAlignment/ {print $2}' <<<"$dump"), not $page_alignment"

# Size beyond the embedded archive, broken down by where the linked bytes come from.
map="${exe%.exe}.map"
size=$(stat -c %s "$exe")
if [ ! -s "$map" ]; then
  problem "no link map $map for the size breakdown"
else
  # Bytes of each input section, by group; the archive's block holds 9 bytes besides the archive.
  groups=$(awk '
    function hex(text,   i, v) {
      text = tolower(text)
      sub(/^0x/, "", text)
      for (i = 1; i <= length(text); i++) v = v * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
      return v
    }
    function group(file) {
      if (file ~ /_vantiro_archive_block\.S\.obj\)?$/) return "embedded archive"
      if (file ~ /_vantiro_window_block\.S\.obj\)?$/) return "stored window description"
      if (file ~ /libstdc\+\+\.a/) return "libstdc++"
      if (file ~ /libgcc(_eh)?\.a/) return "libgcc"
      if (file ~ /(crt2|crtbegin|crtend)\.o$|libmingw32\.a|libmingwex\.a|libmsvcrt\.a|lib(win)?pthread\.a|libmoldname\.a/) return "C run time and winpthread"
      if (file ~ /libz\.a/) return "zlib"
      if (file ~ /libminizip_unzip\.a/) return "minizip"
      if (file ~ /libuuid\.a/) return "libuuid"
      if (file ~ /\.(rc|res)\.obj$/) return "resources (manifest, icon, version)"
      if (file ~ /^\/usr\//) return "import tables"
      return "our own code"
    }
    function add(name, size, file) {
      if (name ~ /^\.(debug|stab|gnu_debuglink)/) return
      bytes[group(file)] += hex(size)
    }
    /^Linker script and memory map/ {inmap = 1; next}
    !inmap {next}
    /^ \.[^ ]+ +0x[0-9a-f]+ +0x[0-9a-f]+ / {add($1, $3, $4); pending = ""; next}
    /^ \.[^ ]+$/ {pending = $1; next}
    pending != "" && /^ +0x[0-9a-f]+ +0x[0-9a-f]+ / {add(pending, $2, $3)}
    {pending = ""}
    END {for (g in bytes) printf "%d\t%s\n", bytes[g], g}' "$map" | sort -rn)
  archive=$(( $(awk -F'\t' '$2 == "embedded archive" {print $1}' <<<"$groups") - 9 ))
  overhead=$((size - archive))
  counted=$(awk -F'\t' '$2 != "embedded archive" {n += $1} END {print n + 0}' <<<"$groups")
  echo "$exe: $size bytes, of which $overhead beyond the embedded archive of $archive (budget $overhead_budget):"
  awk -F'\t' '$2 != "embedded archive" {printf "  %-40s %9d\n", $2, $1}' <<<"$groups"
  printf '  %-40s %9d\n' "headers, relocations, alignment padding" $((overhead - counted))
  [ "$overhead" -le "$overhead_budget" ] || problem "overhead $overhead bytes is above the budget of $overhead_budget"
fi

[ $fail -eq 0 ] && echo "ok: $exe ($arch, GUI, stripped, 4 KiB file alignment, imports: $(sed -n 's/.*DLL Name: //p' <<<"$dump" | tr '\n' ' '))"
exit $fail
