#!/usr/bin/env bash
# The installer window under Wine and Xvfb, driven by real input: xdotool presses, releases,
# clicks and keys at the places of the window's controls; the state is read from outside by
# ui_probe (window enumeration), and screenshots of pages 1 and 2 are saved in the work folder.
# Usage: ui_window.sh VantiroSetup.exe ui_probe.exe work-folder
set -uo pipefail
exe=$1 probe=$2 work=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/wine-env.sh"
. "$root/tests/e2e/harness.sh"
on_a_display "$0" "$@"
mkdir -p "$work"
work=$(cd "$work" && pwd)
. "$root/tests/e2e/window_driver.sh"
trap 'stop' EXIT

echo "== first view"
start || exit 1
m=$(main_line)
expect "window 560 x 419" [ "$(cut -d'|' -f5,6 <<<"$m")" = "560|419" ]
sw=$(xdpyinfo 2>/dev/null | awk '/dimensions:/ {split($2, d, "x"); print d[1] " " d[2]; exit}')
read -r screen_w screen_h <<<"${sw:-1280 1024}"
expect "window centred" [ "$wx|$wy" = "$(( (screen_w - 560) / 2 ))|$(( (screen_h - 419) / 2 ))" ]
expect "caption Vorn" [ "$(cut -d'|' -f12 <<<"$m")" = "Vorn" ]
expect "page 1 shows 快速安装, the ticked box, the link, 自定义安装 and diy" \
  all "visible 快速安装" "visible 阅读并接受" "ticked 阅读并接受" "visible 用户许可协议" "visible 自定义安装" "visible UIKIT选择框" "unticked UIKIT选择框"
expect "page 2 controls hidden" all "hidden 浏览" "hidden 返回" "hidden 立即安装" "hidden 创建桌面图标" "hidden 安装位置："
expect "快速安装 enabled at start" enabled 快速安装
expect "default folder: documents + Vantiro" [ "$(folder_text)" = "${docs_win}\\Vantiro" ]
shot page1.png
expect "the frame's skin and title line are drawn (blue band)" eventually all "bluish 300 15" "bluish 450 120"
expect "the page area is white" all "whitish 30 270" "whitish 530 270"
expect "快速安装 is drawn as a blue button" bluish 150 335
expect "the logo is drawn (white box in the band)" whitish 279 130

echo "== a click on 用户许可协议 changes nothing but its colour"
click 120 "$(page_y 144)"
probe
expect "still page 1 with the same states" all "visible 快速安装" "hidden 立即安装" "ticked 阅读并接受" "enabled 快速安装"

echo "== a press on 自定义安装 opens page 2 before the release"
press "${CUSTOM_LABEL[@]}"
probe
expect "page 2 shown while the button is down" settled all "visible 立即安装" "visible 浏览" "hidden 快速安装"
release
probe
expect "release over 立即安装 starts nothing (still page 2)" visible 立即安装
expect "progress bar still hidden" [ "$(awk -F'|' '$2 == "UIKIT.ProgressBar"' "$work/state.txt" | cut -d'|' -f7)" = 0 ]
expect "options ticked at start" all "ticked 创建桌面图标" "ticked 创建程序菜单组" "ticked 开机启动"
at 5 5  # pointer off the controls for the screenshot
sleep 0.3
shot page2.png

echo "== 返回 keeps folder and options; diy opens page 2 again"
click "${STARTUP[@]}"
click "${FOLDER[@]}"
key End
xdotool type --delay 50 "2"
sleep 0.3
probe
expect "typing reaches the folder box" settled folder_is "${docs_win}\\Vantiro2"
expect "开机启动 unticked by a click" settled unticked 开机启动
click "${BACK[@]}"
probe
expect "返回 shows page 1" settled all "visible 快速安装" "hidden 立即安装"
click "${DIY[@]}"
probe
expect "diy opens page 2" settled visible 立即安装
expect "diy flipped its tick" ticked UIKIT选择框
expect "folder as left" [ "$(folder_text)" = "${docs_win}\\Vantiro2" ]
expect "options as left" all "unticked 开机启动" "ticked 创建桌面图标" "ticked 创建程序菜单组"
click "${BACK[@]}"

echo "== agreement gate"
click "${AGREE[@]}"
probe
expect "阅读并接受 unticked" settled unticked 阅读并接受
expect "快速安装 disabled" settled disabled 快速安装
click "${QUICK[@]}"
probe
expect "a click on the disabled 快速安装 does nothing" all "visible 快速安装" "visible 阅读并接受"
click "${AGREE[@]}"
probe
expect "ticked again: 快速安装 enabled" settled all "ticked 阅读并接受" "enabled 快速安装"

echo "== the folder dialog's choice"
# A row of the folder dialog's folder tree (desktop, "/" = drive Z:, recycle bin, documents, ...).
dialog_open() { grep -q '^0|#32770|' "$work/state.txt"; }
wait_dialog() { for _ in $(seq 1 20); do probe; dialog_open && return 0; sleep 0.5; done; return 1; }
tree_row() { awk -F'|' -v r="$1" '$2 == "SysTreeView32" {print $3 + 50, $4 + 8 + 16 * r; exit}' "$work/state.txt"; }
browse_and() { # $1: tree row to pick, or "cancel"
  click "${BROWSE[@]}"
  wait_dialog || return 1
  if [ "$1" != cancel ]; then
    # shellcheck disable=SC2046
    screen_click $(tree_row "$1")
    # shellcheck disable=SC2046
    screen_click $(centre_of 确定)
  else
    # shellcheck disable=SC2046
    screen_click $(centre_of 取消)
  fi
  sleep 0.5
  probe
  ! dialog_open
}
click "${DIY[@]}"
click "${BROWSE[@]}"
if wait_dialog; then
  expect "dialog title text" grep -q '|请选择  安装的文件夹$' "$work/state.txt"
  screen_click $(centre_of 取消)
else
  bad "the folder dialog opens"
fi
probe
before=$(folder_text)
browse_and cancel
expect "cancel leaves the folder box unchanged" [ "$(folder_text)" = "$before" ]
browse_and 1
expect "a drive root (Z:\\) gives Z:\\Vantiro" settled folder_is "Z:\\Vantiro"
browse_and 3
expect "a folder (documents) gives it + \\Vantiro" settled folder_is "${docs_win}\\Vantiro"
click "${BACK[@]}"

echo "== Esc with Ctrl held does not close; Esc does"
key ctrl+Escape
probe
expect "Ctrl+Esc leaves the window open" [ -n "$(main_line)" ]
key Escape
expect "Esc ends the installer" ended
probe
expect "no window left after Esc" window_gone
stop

echo "== the close button"
start || exit 1
click "${CLOSE[@]}"
expect "close button ends the installer" ended
stop

echo "== minimize and drag"
start || exit 1
x0=$wx y0=$wy
press 200 12
xdotool mousemove_relative --sync 40 30
sleep 0.3
release
expect "dragging the title line moves the window" settled position_is "$((x0 + 40))|$((y0 + 30))"
m=$(main_line)
wx=$(cut -d'|' -f3 <<<"$m"); wy=$(cut -d'|' -f4 <<<"$m")
# The page area between the controls is part of the frame too.
press 300 "$(page_y 20)"
xdotool mousemove_relative --sync -- -20 -10
sleep 0.3
release
expect "dragging the page area moves the window" settled position_is "$((x0 + 20))|$((y0 + 20))"
m=$(main_line)
wx=$(cut -d'|' -f3 <<<"$m"); wy=$(cut -d'|' -f4 <<<"$m")
at 200 12
xdotool click --repeat 2 --delay 80 1
sleep 0.8
probe
expect "a double click on the title line neither maximizes nor resizes" all "position_is '$wx|$wy'" \
  "[ \"\$(cut -d'|' -f5,6 <<<\"\$(main_line)\")\" = 560\|419 ]"
click "${MINIMIZE[@]}"
probe
expect "minimize button minimizes" settled iconic
expect "minimizing does not close" [ "$(cut -d'|' -f7 <<<"$(main_line)")" != "" ]
stop

echo "== Esc while typing in the folder box"
start || exit 1
click "${DIY[@]}"
click "${FOLDER[@]}"
xdotool type --delay 50 "x"
sleep 0.3
key shift+Escape
probe
expect "Shift+Esc in the folder box leaves the window open" [ -n "$(main_line)" ]
key alt+Escape
probe
expect "Alt+Esc leaves the window open" [ -n "$(main_line)" ]
key Escape
expect "Esc in the folder box closes the window" ended
stop

echo "== the installer beside Vantiro.exe installs into its own folder"
for variant in file folder; do
  beside="$drive_c/vt_beside_$variant"
  rm -rf "$beside" && mkdir -p "$beside"
  cp "$exe" "$beside/VantiroSetup.exe"
  if [ $variant = file ]; then echo x > "$beside/Vantiro.exe"; else mkdir "$beside/Vantiro.exe"; fi
  start "$beside/VantiroSetup.exe" || exit 1
  expect "a $variant named Vantiro.exe beside the installer: C:\\vt_beside_$variant" \
    [ "$(folder_text)" = "C:\\vt_beside_$variant" ]
  stop
  rm -rf "$beside"
done
cp "$exe" "$drive_c/VantiroSetupRoot.exe"
echo x > "$drive_c/Vantiro.exe"
start "$drive_c/VantiroSetupRoot.exe" || exit 1
expect "started from C:\\ beside C:\\Vantiro.exe: C:" [ "$(folder_text)" = "C:" ]
stop
rm -f "$drive_c/VantiroSetupRoot.exe" "$drive_c/Vantiro.exe"

echo "== a gdiplus.dll beside the installer is never loaded"
planted="$drive_c/vt_planted"
rm -rf "$planted" && mkdir -p "$planted"
cp "$exe" "$planted/VantiroSetup.exe"
echo "not a library" > "$planted/gdiplus.dll"
start "$planted/VantiroSetup.exe" || exit 1
expect "the skin is still drawn with the system's GDI+" eventually all "bluish 300 15" "bluish 150 335"
stop
rm -rf "$planted"

echo
summary ui_window
