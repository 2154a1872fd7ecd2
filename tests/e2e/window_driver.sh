# Sourced by the end-to-end scripts: drives the installer window under Wine and Xvfb with real
# input (xdotool at the places of its controls) and reads its state from outside with ui_probe.
# The sourcing script sets exe (the installer), probe (ui_probe.exe) and work (a work folder),
# and has tools/wine-env.sh sourced and a display running.

passed=0 failed=0
ok() { passed=$((passed + 1)); echo "ok: $1"; }
bad() { failed=$((failed + 1)); echo "FAIL: $1"; [ -f "$work/state.txt" ] && sed 's/^/    /' "$work/state.txt"; }
eventually() { # the check holds within 5 s (a window's first painting may lag behind its showing)
  for _ in $(seq 1 10); do "$@" && return 0; sleep 0.5; done
  return 1
}
all() { # every one of the given checks holds
  local c
  for c in "$@"; do eval "$c" || return 1; done
}
expect() { # description, then a command that must succeed
  local what=$1; shift
  if "$@"; then ok "$what"; else bad "$what"; fi
}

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

# Input at window coordinates (the window's own places, as the description gives them).
at() { xdotool mousemove --sync $((wx + $1)) $((wy + $2)); }
click() { at "$1" "$2"; xdotool click 1; sleep 0.4; }
press() { at "$1" "$2"; xdotool mousedown 1; sleep 0.4; }
release() { xdotool mouseup 1; sleep 0.4; }
key() { xdotool key --clearmodifiers "$@"; sleep 0.5; }
shot() { import -window root -crop "560x419+$wx+$wy" +repage "$work/$1"; }
# The colour at a window place as red green blue (0 to 255 each), from the screen.
pixel() { import -window root -crop "1x1+$((wx + $1))+$((wy + $2))" +repage -depth 8 txt:- 2>/dev/null |
  sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | { read -r hex; echo $((16#${hex:0:2})) $((16#${hex:2:2})) $((16#${hex:4:2})); }; }
bluish() { local r g b; read -r r g b <<<"$(pixel "$1" "$2")"; [ "$b" -gt 150 ] && [ "$b" -gt $((r + 60)) ]; }
whitish() { local r g b; read -r r g b <<<"$(pixel "$1" "$2")"; [ "$r" -gt 240 ] && [ "$g" -gt 240 ] && [ "$b" -gt 240 ]; }

# Places in the window: controls on the page control lie 252 pixels lower than their place.
page_y() { echo $((252 + $1)); }
QUICK=(280 "$(page_y 83)")         # an (132, 47) 296 x 72
AGREE=(17 "$(page_y 144)")         # xy (10, 132): its box
CUSTOM_LABEL=(490 "$(page_y 144)") # 标签EX2 (463, 132) 74 x 24
DIY=(545 "$(page_y 144)")          # diy (537, 132) 16 x 24
BROWSE=(516 "$(page_y 65)")        # lul (488, 52) 56 x 26
FOLDER=(250 "$(page_y 65)")        # 编辑框1 (16, 52) 475 x 26
DESKTOP_ICON=(23 "$(page_y 104)")  # 创建图标 (16, 92): its box
PROGRAMS_MENU=(123 "$(page_y 104)") # 开始菜单 (116, 92): its box
STARTUP=(240 "$(page_y 104)")      # 开机启动 (232, 92): its box
BACK=(379 "$(page_y 135)")         # fx (332, 117) 94 x 36
INSTALL_NOW=(488 "$(page_y 135)")  # anz (441, 117) 94 x 36
LAUNCH=(280 "$(page_y 84)")        # 超级按钮EX1 (164, 56) 232 x 56, on the finished page
CLOSE=(545 15)                     # the frame's close button, the last 30 pixels of the title line
MINIMIZE=(515 15)

# Screen places in a dialog or message box, from the probe: the middle of a visible child
# window by class or text.
centre_of() { awk -F'|' -v t="$1" '$1 > 0 && ($2 == t || $12 == t) && $7 == 1 {print int($3 + $5 / 2), int($4 + $6 / 2); exit}' "$work/state.txt"; }
screen_click() { xdotool mousemove --sync "$1" "$2" click 1; sleep 0.5; }
