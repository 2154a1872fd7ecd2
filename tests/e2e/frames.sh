# Sourced by install_e2e.sh: frames of the installer window grabbed from the screen every 30 ms
# while an install runs (frame_grab.exe, a Wine process of its own, beside ui_probe.exe), and the
# check that a frame with the progress bar shows the progress page whole: the label "正在安装："
# drawn and no control of another page.
frame_grab="$(dirname "$probe")/frame_grab.exe"
grab_pid=""
frames_start() { # folder: grabbing until frames_stop
  rm -rf "$1" && mkdir -p "$1"
  "$WINE" "$frame_grab" "Z:${1//\//\\}" 120 >/dev/null 2>&1 &
  grab_pid=$!
  within 20 test -e "$1/ready"
}
frames_stop() { touch "$1/stop"; wait "$grab_pid" 2>/dev/null; grab_pid=""; }

# Window places looked at in a frame (x,y): the end of the bar's track, the left end of the bar,
# and a place on each control that another page shows there, away from its text.
FRAME_BAR=540,343 FRAME_BAR_START=14,343
FRAME_OTHERS=("140,305 快速安装" "17,396 阅读并接受" "450,377 立即安装" "23,358 创建桌面图标" "175,315 立即体验")
FRAME_LABEL=72x24+8+294  # 正在安装：
frame_rgb() { convert "$1" -format "%[fx:int(255*p{$2}.r)] %[fx:int(255*p{$2}.g)] %[fx:int(255*p{$2}.b)]" info:; }
frame_bluish() { local r g b; read -r r g b <<<"$(frame_rgb "$1" "$2")"; [ "$b" -gt 150 ] && [ "$b" -gt $((r + 60)) ]; }
frame_whitish() { local r g b; read -r r g b <<<"$(frame_rgb "$1" "$2")"; [ "$r" -gt 240 ] && [ "$g" -gt 240 ] && [ "$b" -gt 240 ]; }
# "progress" for a frame that shows the bar and the progress page whole, "mixed: ..." for one
# that shows the bar with something else, "other" for a frame without the bar.
frame_kind() {
  local f=$1 what="" place
  frame_whitish "$f" "$FRAME_BAR" && { echo other; return; }
  for place in "${FRAME_OTHERS[@]}"; do
    frame_bluish "$f" "${place% *}" && what+=" ${place#* }"
  done
  local darkest
  darkest=$(convert "$f" -crop "$FRAME_LABEL" +repage -colorspace gray -format '%[fx:int(255*minima)]' info:)
  [ "$darkest" -lt 100 ] || what+=" (正在安装： not drawn)"
  if [ -n "$what" ]; then echo "mixed:$what"; else echo progress; fi
}
# Every frame of folder $1 with the bar shows the progress page whole, and at least one does;
# the first one with the bar under way is kept as $2 (a PNG).
frames_whole() {
  local f kind whole=0 mixed=0
  for f in "$1"/frame-*.bmp; do
    [ -e "$f" ] || continue
    kind=$(frame_kind "$f")
    case $kind in
      progress)
        whole=$((whole + 1))
        [ -n "${2:-}" ] && [ ! -e "$2" ] && frame_bluish "$f" "$FRAME_BAR_START" && convert "$f" "$2" ;;
      mixed*) mixed=$((mixed + 1)); echo "    $(basename "$f"): $kind" ;;
    esac
  done
  echo "    $(ls "$1" | grep -c '^frame-') frames, $whole of the progress page whole, $mixed mixed"
  [ "$mixed" = 0 ] && [ "$whole" -gt 0 ]
}
