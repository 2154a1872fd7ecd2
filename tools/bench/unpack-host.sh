#!/usr/bin/env bash
# Host benchmark of the unpack: the installer's zip core (unpack_core) against a bare minizip
# extractor with a 1 MiB buffer (bare_unzip) and Info-ZIP's unzip, on the same archive, into
# folders on the same disk. All three are built here with the same compiler and flags, against
# the same zlib. Prints the median wall time of each and the core's ratios.
# usage: tools/bench/unpack-host.sh [archive.zip] [runs]   (default: the product's archive, 9 runs)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
archive=${1:-$root/build/win32/app/vantiro.zip}
runs=${2:-9}
out=$root/build/bench
minizip=$root/build/deps/zlib/contrib/minizip
[ -f "$archive" ] || { echo "no archive at $archive (build the win32 preset first)" >&2; exit 2; }
[ -f "$minizip/unzip.c" ] || { echo "minizip sources missing: run tools/setup-deps.sh" >&2; exit 2; }
command -v unzip >/dev/null || { echo "Info-ZIP unzip is not installed" >&2; exit 2; }
mkdir -p "$out/obj"

flags=(-O2 -DNDEBUG -DNOCRYPT -DNOUNCRYPT -I"$minizip")
gcc "${flags[@]}" -w -c "$minizip/unzip.c" -o "$out/obj/unzip.o"
gcc "${flags[@]}" -w -c "$minizip/ioapi.c" -o "$out/obj/ioapi.o"
gcc "${flags[@]}" "$root/tools/bench/bare_unzip.c" "$out/obj/unzip.o" "$out/obj/ioapi.o" -lz -o "$out/bare_unzip"
g++ -std=c++17 "${flags[@]}" -I"$root" \
  "$root/tools/bench/unpack_core_main.cpp" "$root/tests/host/posix_unpack_target.cpp" \
  "$root"/platform/zip/{entry_path,folder_paths,unpack_core}.cpp \
  "$root"/platform/runtime/{text,registry_path,window_registry,fatal_error_text}.cpp \
  "$out/obj/unzip.o" "$out/obj/ioapi.o" -lz -o "$out/unpack_core"

infozip() { unzip -qo "$archive" -d "$1"; }
names=(unpack_core bare_unzip infozip)
commands=("$out/unpack_core $archive" "$out/bare_unzip $archive" "infozip")

# One run of a command into an emptied folder: "wall_ms cpu_ms" (cpu = user + system).
run_once() {
  local dest=$out/dest
  rm -rf "$dest"
  mkdir -p "$dest"
  sync
  local TIMEFORMAT='%R %U %S' t
  t=$({ time $1 "$dest" >/dev/null; } 2>&1)
  awk '{printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000}' <<<"$t"
}

# The runs go round the three commands in turn, so a busy moment of the machine falls on all
# of them alike; each command's median is taken.
declare -A wall cpu
for r in $(seq "$runs"); do
  for k in 0 1 2; do
    read -r w c < <(run_once "${commands[$k]}")
    wall[$k]+="$w "
    cpu[$k]+="$c "
  done
done
rm -rf "$out/dest"
median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{t[NR]=$1} END {print t[int((NR+1)/2)]}'; }

echo "archive: $archive ($(stat -c %s "$archive") bytes, $(unzip -Z1 "$archive" | wc -l) entries), $runs runs each"
printf '%-34s %10s %10s\n' "" "wall ms" "cpu ms"
for k in 0 1 2; do
  mw[$k]=$(median "${wall[$k]}")
  mc[$k]=$(median "${cpu[$k]}")
  printf '%-34s %10s %10s\n' "${names[$k]}" "${mw[$k]}" "${mc[$k]}"
done
awk -v cw="${mw[0]}" -v bw="${mw[1]}" -v iw="${mw[2]}" -v cc="${mc[0]}" -v bc="${mc[1]}" -v ic="${mc[2]}" \
  'BEGIN {printf "core / bare minizip: wall %.2fx, cpu %.2fx (goal <= 1.0)\n", cw / bw, cc / bc;
          printf "core / Info-ZIP:     wall %.2fx, cpu %.2fx (goal <= 0.6)\n", cw / iw, cc / ic}'
