# shellcheck shell=bash disable=SC2034
# Sourced by the end-to-end scripts, after tools/wine-env.sh (or tools/wine32-env.sh): counted
# checks and the closing summary line, a virtual display, the places of the installer window's
# controls and input at them, and the checks of what an install leaves in the registry, in
# links and among the prefix's processes.

# ---- Checks. `expect "what" command...` counts one check; `summary name` prints the closing
# line and succeeds when every check passed and there was at least one.
passed=0 failed=0
ok() { passed=$((passed + 1)); echo "ok: $1"; }
bad() {
  failed=$((failed + 1)); echo "FAIL: $1"
  if [ -n "${work:-}" ] && [ -f "$work/state.txt" ]; then sed 's/^/    /' "$work/state.txt"; fi
}
expect() { # description, then a command that must succeed
  local what=$1; shift
  if "$@"; then ok "$what"; else bad "$what"; fi
}
all() { # every one of the given checks (each a shell text) holds
  local c
  for c in "$@"; do eval "$c" || return 1; done
}
# The check holds within $1 seconds, tried every within_pause seconds.
within_pause=0.5
within() {
  local end=$((SECONDS + $1)); shift
  until "$@"; do [ $SECONDS -ge $end ] && return 1; sleep "$within_pause"; done
}
eventually() { within 5 "$@"; } # a window's first painting may lag behind its showing
summary() {
  echo "$1: $passed passed, $failed failed"
  [ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
}

# ---- A virtual display.
vantiro_screen="-screen 0 1280x1024x24"
# on_a_display "$0" "$@" runs the script again on a virtual display when there is none.
on_a_display() {
  [ -n "${DISPLAY:-}" ] || exec xvfb-run -a -s "$vantiro_screen" bash "$@"
}
# on_own_display "$0" "$@" runs the script again on a display of its own, even when one is set,
# and gives its exit code; in that run own_display is set (test it to know which run is which).
on_own_display() {
  VANTIRO_OWN_DISPLAY=1 xvfb-run -a -s "$vantiro_screen" bash "$@"
}
own_display=${VANTIRO_OWN_DISPLAY:-}
unset VANTIRO_OWN_DISPLAY

# ---- The installer window's controls, at their places in the window whose top-left corner on
# the screen is (wx, wy). Controls on the page control lie 252 pixels lower than their place.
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
wx=0 wy=0
at() { xdotool mousemove --sync $((wx + $1)) $((wy + $2)); }
click() { at "$1" "$2"; xdotool click 1; sleep "${click_pause:-0.4}"; }
press() { at "$1" "$2"; xdotool mousedown 1; sleep 0.4; }
release() { xdotool mouseup 1; sleep 0.4; }
key() { xdotool key --clearmodifiers "$@"; sleep 0.5; }
screen_click() { xdotool mousemove --sync "$1" "$2" click 1; sleep 0.5; }

# ---- What an install leaves. The paths below are those of the prefix in use when sourced.
drive_c="$WINEPREFIX/drive_c"
user_dir=$(vantiro_wine_user_dir)
docs_win="C:\\users\\$VANTIRO_WINE_USER\\Documents"
uninstall_key='HKLM\SOFTWARE\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\kelvaro'
run_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
desktop_link="$user_dir/Desktop/Vantiro.lnk"
group="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vantiro"
# A Windows path (on C:, or on a drive mapped to a folder here) as a path on this side.
unix_of() {
  local p=${1:2} letter=${1:0:1}
  echo "$(readlink -f "$WINEPREFIX/dosdevices/${letter,,}:")${p//\\//}"
}

# What the application archive $1 holds: archive_names, file_version (its Vantiro.exe's whole
# FileVersion) and exe_size.
read_archive() {
  archive_names=$(unzip -Z1 "$1" | sort)
  file_version=$(unzip -p "$1" Vantiro.exe |
    LC_ALL=C grep -aoP 'F\x00i\x00l\x00e\x00V\x00e\x00r\x00s\x00i\x00o\x00n\x00\x00\x00(\x00\x00)?(?:[0-9.]\x00)+' |
    head -n 1 | tr -d '\0' | sed 's/^FileVersion//')
  exe_size=$(unzip -Z -l "$1" Vantiro.exe | awk '{print $4; exit}')
}

reg_q() { "$WINE" reg query "$@" 2>/dev/null | iconv -f GBK -t UTF-8 -c | tr -d '\r'; }
entry_values() { reg_q "$uninstall_key" | sed -n 's/^    //p'; }
value_of() { reg_q "$1" /v "$2" | sed -n "s/^    $2    REG_SZ    //p"; } # key, name: that REG_SZ value's data
run_value() { value_of "$run_key" kelvaro; }
listed() { "$WINE" uninstaller --list 2>/dev/null | iconv -f GBK -t UTF-8 | tr -d '\r' | grep -qx 'kelvaro|||Vantiro'; }
lnk_target() { lnkinfo -c windows-936 "$1" 2>/dev/null | sed -n 's/^[[:space:]]*Local path[[:space:]]*: //p'; }
forget_install() { # the uninstall entry and the Run value, as no install had been made
  "$WINE" reg delete "$uninstall_key" /f >/dev/null 2>&1
  "$WINE" reg delete "$run_key" /v kelvaro /f >/dev/null 2>&1
}

# Nothing of an install is registered: no uninstall entry, Run value or entry in the
# uninstaller's list, no desktop link, no programs group.
nothing_registered() {
  local why=""
  reg_q "$uninstall_key" | grep -q . && why+=" uninstall-key"
  [ -n "$(run_value)" ] && why+=" run-value"
  listed && why+=" uninstaller-list"
  [ -e "$desktop_link" ] && why+=" desktop-link"
  [ -e "$group" ] && why+=" programs-group"
  [ -z "$why" ] || { echo "    left:$why"; return 1; }
}

# The uninstall entry holds exactly the nine values for an install into folder $1 (read_archive
# gives file_version): paths that Windows runs in quotes, DisplayIcon unquoted, the whole
# FileVersion, EstimatedSize 2292 (0x8f4).
entry_is() {
  local f=$1 values expected
  values=$(entry_values)
  expected=$(printf '%s\n' \
    "DisplayIcon    REG_SZ    $f\\Vantiro.exe" \
    "DisplayName    REG_SZ    Vantiro" \
    "DisplayVersion    REG_SZ    $file_version" \
    "EstimatedSize    REG_DWORD    0x8f4" \
    "NoModify    REG_DWORD    0x1" \
    "NoRepair    REG_DWORD    0x1" \
    "Publisher    REG_SZ    Merrowby" \
    "UninstallString    REG_SZ    \"$f\\Uninstall.exe\"" | sort)
  if [ "$(grep -c . <<<"$values")" = 9 ] && grep -Eq '^\(.*\)    REG_SZ    $' <<<"$values" &&
     [ "$(grep -v '^(' <<<"$values" | sort)" = "$expected" ]; then
    return 0
  fi
  echo "    the entry holds:"; sed 's/^/      /' <<<"$values"
  return 1
}
run_value_names() { [ "$(run_value)" = "\"$1\\Vantiro.exe\"" ]; } # quoted, folder $1
links_to() { # both links name the installed executable of folder $1, unquoted
  [ "$(lnk_target "$desktop_link")" = "$1\\Vantiro.exe" ] && [ "$(lnk_target "$group/Vantiro.lnk")" = "$1\\Vantiro.exe" ]
}
# Every entry of the archive $2 is in folder $1 (a path on this side) with the archive's bytes.
unpacked_from() {
  local n
  for n in $archive_names; do
    unzip -p "$2" "$n" | cmp -s - "$1/$n" || { echo "    $n differs or is missing"; return 1; }
  done
}
only_archive_files() { [ "$(ls -A "$1" | sort)" = "$archive_names" ]; }

# A process of this prefix whose command line holds the text $1.
prefix_runs() {
  local f
  for f in $(grep -lsaF -- "$1" /proc/[0-9]*/cmdline); do
    { tr '\0' '\n' <"${f%/cmdline}/environ"; } 2>/dev/null | grep -Fxq "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
# Program $1, which crashes, ends within $2 seconds with the crash's exit code, and no
# debugger process of the prefix is left.
crash_ends_without_debugger() {
  local crash_pid code=""
  VANTIRO_WINE_LIMIT=$(($2 + 30)) "$WINE" "$1" >/dev/null 2>&1 &
  crash_pid=$!
  crash_ended() { ! kill -0 "$crash_pid" 2>/dev/null; }
  expect "a program that crashes ends within $2 s" within "$2" crash_ended
  no_debugger() { ! prefix_runs winedbg; }
  expect "no debugger process of the prefix is left" no_debugger
  kill "$crash_pid" 2>/dev/null
  wait "$crash_pid"; code=$?
  expect "its exit code tells of the crash (got $code)" test "$code" != 0 -a "$code" != 124 -a "$code" != 143
}
