#!/usr/bin/env bash
# Copies a zip archive and damages the compressed data of its fourth entry, as a broken download
# would: 4 KiB in the middle of that entry's data become 0xFF bytes. Headers and the central
# directory stay intact, so the unpack starts, writes the first three entries and then fails.
# Usage: damage_archive.sh source.zip damaged.zip
set -euo pipefail
src=$1 out=$2
mkdir -p "$(dirname "$out")"
read -r offset size < <(zipinfo -v "$src" | awk '
  /^Central directory entry #4:/ { e = 1 }
  e && /offset of local header from start of archive:/ { o = $NF }
  e && /compressed size:/ && !/uncompressed/ { print o, $(NF - 1); exit }')
[ -n "${offset:-}" ] && [ "${size:-0}" -gt 16384 ] || { echo "damage_archive: no fourth entry large enough in $src" >&2; exit 1; }
cp "$src" "$out.tmp"
head -c 4096 /dev/zero | tr '\0' '\377' |
  dd of="$out.tmp" bs=1 seek=$((offset + size / 2)) conv=notrunc status=none
mv "$out.tmp" "$out"
