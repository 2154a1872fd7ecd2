#!/usr/bin/env bash
# Starts the installer many times in a row under Wine, in a prefix of its own and on one virtual
# display, and sorts every start by how it ended:
#   window  the installer's window ("Vorn") was shown (then closed with Esc)
#   box     the run time's error box ("错误") was shown (then dismissed with Enter)
#   silent  the process ended with neither a window nor a box
#   hung    neither was shown and the process had not ended within the time allowed
# Each start's Wine output with WINEDEBUG=+seh is kept in <work>/logs/NNNN.log; <work>/runs.txt
# has one line per start: number, outcome, exit code, seconds to the outcome, cold or warm Wine
# server, the 1-minute load average, the number of exceptions in the log, and what the log says
# of a start that showed nothing: server-lost (the Wine server went away under the process:
# "wine client error"), exception (an exception the program did not handle), or unknown.
# Every tenth start waits for the Wine server to end first, so that some starts boot it.
#
# Usage: tools/bench/startup-loop.sh [starts] [work-folder]      (300, build/startup-loop)
# Environment: STARTUP_LOOP_LOAD=1 adds load of its own while the loop runs: two throwaway
# prefixes under the work folder booted over and over, and the host suite run over and over;
# STARTUP_LOOP_EXE names another installer to start.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
starts=${1:-300}
work=${2:-$root/build/startup-loop}
mkdir -p "$work"
work=$(cd "$work" && pwd)
export VANTIRO_WINEPREFIX="${VANTIRO_WINEPREFIX:-$root/build/wine/startup-loop}"
. "$root/tools/wine-env.sh"
exe=${STARTUP_LOOP_EXE:-$root/build/win64/VantiroSetup.exe}
timeout_s=60

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
[ -f "$exe" ] || { echo "startup-loop: no installer at $exe" >&2; exit 1; }
[ -d "$WINEPREFIX/drive_c" ] || "$root/tools/wine-prefix.sh" >/dev/null

load_pids=()
stop_load() {
  local p
  for p in "${load_pids[@]}"; do kill -- "-$p" 2>/dev/null; done
  for p in "${load_pids[@]}"; do wait "$p" 2>/dev/null; done
  [ ${#load_pids[@]} -gt 0 ] && for p in "$work"/load-prefix*; do WINEPREFIX=$p "$WINESERVER" -k 2>/dev/null; done
  load_pids=()
}
trap stop_load EXIT
start_load() {
  local n
  # Each load job runs in a process group of its own, off this display, so that what it shows
  # never counts as the installer's window or box.
  for n in 1 2; do
    setsid env -u DISPLAY VANTIRO_WINEPREFIX="$work/load-prefix$n" WINEDEBUG=-all bash -c '
      while :; do
        rm -rf "$VANTIRO_WINEPREFIX"
        "$1/tools/wine-prefix.sh" >/dev/null 2>&1
      done' _ "$root" &
    load_pids+=($!)
  done
  setsid env -u DISPLAY bash -c 'cd "$1" && while :; do ctest --preset host -j2 >/dev/null 2>&1; done' _ "$root" &
  load_pids+=($!)
}
[ "${STARTUP_LOOP_LOAD:-0}" = 1 ] && start_load

visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

mkdir -p "$work/logs"
: > "$work/runs.txt"
for i in $(seq 1 "$starts"); do
  server=warm
  if [ $((i % 10)) -eq 1 ]; then "$WINESERVER" -w 2>/dev/null; server=cold; fi
  log=$work/logs/$(printf %04d "$i").log
  begin=$(date +%s.%N)
  WINEDEBUG=+seh "$WINE" "$exe" >"$log" 2>&1 &
  pid=$!
  outcome=hung
  seen=""
  for _ in $(seq 1 $((timeout_s * 5))); do
    if ! kill -0 "$pid" 2>/dev/null; then outcome=silent; break; fi
    if id=$(visible_window '^Vorn$') && [ -n "$id" ]; then outcome=window; seen=$id; break; fi
    if id=$(visible_window '^错误$') && [ -n "$id" ]; then outcome=box; seen=$id; break; fi
    sleep 0.2
  done
  took=$(echo "$(date +%s.%N) - $begin" | bc)
  case $outcome in
    window) sleep 0.5; xdotool key --clearmodifiers Escape 2>/dev/null ;;
    box) sleep 0.5; xdotool key --clearmodifiers Return 2>/dev/null ;;
  esac
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$pid" 2>/dev/null && { kill "$pid" 2>/dev/null; outcome="$outcome+killed"; }
  wait "$pid"
  code=$?
  exceptions=$(grep -c "seh:.*dispatch_exception" "$log" 2>/dev/null)
  load=$(cut -d' ' -f1 /proc/loadavg)
  cause=-
  case $outcome in
    silent*|hung*)
      if grep -q "wine client error" "$log"; then cause=server-lost
      elif grep -q "seh:.*unhandled\|Unhandled exception" "$log"; then cause=exception
      else cause=unknown; fi ;;
  esac
  printf '%04d %s %s %.1f %s %s %s %s\n' "$i" "$outcome" "$code" "$took" "$server" "$load" "${exceptions:-0}" \
    "$cause" | tee -a "$work/runs.txt"
done
stop_load

echo
echo "startup-loop: $starts starts of $exe"
awk '{o = $2 ($8 != "-" && $8 != "" ? " (" $8 ")" : ""); n[o]++} END {for (o in n) printf "  %-26s %d\n", o, n[o]}' \
  "$work/runs.txt"
awk '{s += $6; if ($6 > m) m = $6} END {printf "  load average (1 min) while starting: mean %.1f, max %.1f\n", s / NR, m}' \
  "$work/runs.txt"
echo "  exit codes: $(awk '{n[$3]++} END {for (c in n) printf "%s x%d  ", c, n[c]}' "$work/runs.txt")"
echo "  logs: $work/logs"
