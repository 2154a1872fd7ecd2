# Sourced by the end-to-end scripts: drives the installer window under Wine and Xvfb with real
# input (xdotool at the places of its controls, tests/e2e/harness.sh) and reads its state from
# outside with ui_probe. The sourcing script sets exe (the installer), probe (ui_probe.exe) and
# work (a work folder), and has tools/wine-env.sh sourced and a display running.

declare -F summary >/dev/null || . "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

probe() { "$WINE" "$probe" 2>/dev/null | tr -d '\r' > "$work/state.txt"; }
# The probe line of the control whose window text is $1 (fields: depth|class|x|y|w|h|visible|
# enabled|check|position|iconic|text).
line_of() { grep -F -- "|$1" "$work/state.txt" | awk -F'|' -v t="$1" '$12 == t' | head -n 1; }
field() { line_of "$1" | cut -d'|' -f"$2"; }
visible() { [ "$(field "$1" 7)" = 1 ]; }
hidden() { [ "$(field "$1" 7)" = 0 ]; }
enabled() { [ "$(field "$1" 8)" = 1 ]; }
disabled() { [ "$(field "$1" 8)" = 0 ]; }
ticked() { [ "$(field "$1" 9)" = 1 ]; }
unticked() { [ "$(field "$1" 9)" = 0 ]; }
main_line() { awk -F'|' '$1 == 0 && $2 == "UIKIT.Window"' "$work/state.txt" | head -n 1; }
folder_text() { awk -F'|' '$2 == "Edit"' "$work/state.txt" | head -n 1 | cut -d'|' -f12; }
progress_line() { awk -F'|' '$2 == "UIKIT.ProgressBar"' "$work/state.txt" | head -n 1; }
window_gone() { [ -z "$(main_line)" ]; }
folder_is() { [ "$(folder_text)" = "$1" ]; }
position_is() { [ "$(cut -d'|' -f3,4 <<<"$(main_line)")" = "$1" ]; }
iconic() { [ "$(cut -d'|' -f11 <<<"$(main_line)")" = 1 ]; }
# Probes until the check holds, for up to 3 s: input reaches the window a moment after xdotool.
settled() {
  for _ in $(seq 1 10); do probe; "$@" && return 0; sleep 0.3; done
  return 1
}
# Probes until the check holds, for up to $1 seconds.
settled_within() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  while :; do
    probe
    "$@" && return 0
    [ $SECONDS -ge $end ] && return 1
    sleep 0.3
  done
}

pid=""
# Starts the installer (optionally from another path inside the prefix) and waits for its window.
start() {
  local program=${1:-$exe}
  "$WINE" "$program" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 60); do
    probe
    local m
    m=$(main_line)
    if [ -n "$m" ] && [ "$(cut -d'|' -f7 <<<"$m")" = 1 ]; then
      wx=$(cut -d'|' -f3 <<<"$m"); wy=$(cut -d'|' -f4 <<<"$m")
      sleep 0.5
      return 0
    fi
    sleep 0.5
  done
  echo "the installer showed no window"
  return 1
}
ended() { # waits up to 10 s for the installer's process to end
  for _ in $(seq 1 40); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.25; done
  return 1
}
stop() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    xdotool key --clearmodifiers Escape 2>/dev/null
    ended || kill "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
  pid=""
}

shot() { import -window root -crop "560x419+$wx+$wy" +repage "$work/$1"; }
# The colour at a window place as red green blue (0 to 255 each), from the screen.
pixel() { import -window root -crop "1x1+$((wx + $1))+$((wy + $2))" +repage -depth 8 txt:- 2>/dev/null |
  sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | { read -r hex; echo $((16#${hex:0:2})) $((16#${hex:2:2})) $((16#${hex:4:2})); }; }
bluish() { local r g b; read -r r g b <<<"$(pixel "$1" "$2")"; [ "$b" -gt 150 ] && [ "$b" -gt $((r + 60)) ]; }
whitish() { local r g b; read -r r g b <<<"$(pixel "$1" "$2")"; [ "$r" -gt 240 ] && [ "$g" -gt 240 ] && [ "$b" -gt 240 ]; }

# Screen places in a dialog or message box, from the probe: the middle of a visible child
# window by class or text.
centre_of() { awk -F'|' -v t="$1" '$1 > 0 && ($2 == t || $12 == t) && $7 == 1 {print int($3 + $5 / 2), int($4 + $6 / 2); exit}' "$work/state.txt"; }
