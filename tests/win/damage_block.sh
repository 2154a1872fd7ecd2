#!/bin/sh
# damage_block.sh GOOD CUT NO_WINDOW: two damaged copies of a stored window block, one cut short
# after 3000 bytes, one whose first identifier no longer names the window's record.
set -eu
head -c 3000 "$1" > "$2"
cp "$1" "$3"
printf '\377' | dd of="$3" bs=1 seek=36 conv=notrunc status=none
