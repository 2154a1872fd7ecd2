#!/usr/bin/env bash
# The install end to end under Wine and Xvfb: xdotool clicks and types at the places of the
# window's controls, and what the install did is checked with real clients: `wine reg query`,
# `wine uninstaller --list/--remove`, lnkinfo on the links, unzip against the archive, ps for
# the started application, and the installer's exit code. Every scenario removes what it made.
# Screenshots of the finished page and of the progress page are saved in the work folder; frames
# grabbed during two sound installs are checked to show the progress page whole.
# Usage: install_e2e.sh VantiroSetup.exe damaged-VantiroSetup.exe ui_probe.exe marker.exe
#                       archive.zip work-folder
set -uo pipefail
setup=$1 damaged_setup=$2 probe=$3 marker=$4 archive=$5 work=$6
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/wine-env.sh"
. "$root/tests/e2e/harness.sh"
on_a_display "$0" "$@"
mkdir -p "$work"
work=$(cd "$work" && pwd)
for f in "$setup" "$damaged_setup" "$probe" "$marker" "$archive"; do
  [ -f "$f" ] || { echo "FAIL: $f is missing"; exit 1; }
done
. "$root/tests/e2e/window_driver.sh"
. "$root/tests/e2e/frames.sh"

# The installers run from a folder of their own on C:, as a downloaded copy would: their
# current folder is then C:\vt-e2e-setup, so "\kelvaro.zip" of an empty folder text is C:\kelvaro.zip.
setup_dir="$drive_c/vt-e2e-setup"
rm -rf "$setup_dir" && mkdir -p "$setup_dir"
cp "$setup" "$setup_dir/VantiroSetup.exe"
cp "$damaged_setup" "$setup_dir/VantiroSetupDamaged.exe"
exe="$setup_dir/VantiroSetup.exe"

# Folders that the scenarios install into.
default_folder="$docs_win\\Vantiro"
spaced_folder='C:\Program Files\Vantiro E2E'
chinese_folder="$docs_win\\万提罗"
missing_parent_folder='C:\vt-e2e-missing\新建\Vantiro'

# What the application archive holds, read on this side.
read_archive "$archive"

unpacked() { unpacked_from "$1" "$archive"; }
# The process ids of programs whose command line on this side is exactly $1.
processes_of() { ps -eo pid=,args= | while read -r id args; do [ "$args" = "$1" ] && echo "$id"; done; }
running() { [ -n "$(processes_of "$1")" ]; }
end_app() { # ends the application that "立即体验" started, by its process id
  local id
  for id in $(processes_of "$1"); do kill "$id" 2>/dev/null; done
}

clean() {
  forget_install
  rm -rf "$desktop_link" "$group" "$(unix_of "$default_folder")" "$(unix_of "$spaced_folder")" \
    "$(unix_of "$chinese_folder")" "$drive_c/vt-e2e-missing" "$drive_c/kelvaro.zip" \
    "$drive_c/Program.exe" "$drive_c/Program.exe.started"
}
finish() {
  stop
  clean
  rm -rf "$setup_dir"
}
trap finish EXIT

on_page4() { all "visible 立即体验" "hidden 正在安装：" "hidden 快速安装" "hidden 立即安装"; }
on_page3() { all "visible 正在安装：" "hidden 立即体验" "[ \"\$(cut -d'|' -f7 <<<\"\$(progress_line)\")\" = 1 ]"; }
bar_at() { [ "$(cut -d'|' -f10 <<<"$(progress_line)")" = "$1" ]; }
# Puts text into the folder box on the custom page: typed with xdotool; should typing not reach
# the box (a text the keymap cannot give), it is set through WM_SETTEXT on the real EDIT control.
folder_typed_by=""
type_folder() {
  click "${FOLDER[@]}"
  key End shift+Home BackSpace
  [ -n "$1" ] && xdotool type --delay 30 "$1"
  sleep 0.3
  if settled folder_is "$1"; then folder_typed_by=xdotool; return 0; fi
  echo "note: xdotool could not type \"$1\" into the folder box; set through WM_SETTEXT instead"
  "$WINE" "$probe" set-folder "$1" >/dev/null 2>&1
  folder_typed_by=WM_SETTEXT
  settled folder_is "$1"
}
untick_options() {
  click "${DESKTOP_ICON[@]}"; click "${PROGRAMS_MENU[@]}"; click "${STARTUP[@]}"
  settled all "unticked 创建桌面图标" "unticked 创建程序菜单组" "unticked 开机启动"
}
exit_code=""
launch() { # "立即体验": the installer ends; its exit code goes to exit_code
  exit_code=""
  click "${LAUNCH[@]}"
  if ended; then wait "$pid"; exit_code=$?; pid=""; fi
}
box_line=""
error_box_shown() { box_line=$("$WINE" "$probe" box 错误 2>/dev/null | tr -d '\r' | head -n 1); [ -n "$box_line" ]; }
# A failed install: the box titled "错误" owned by the window says $1; the window stays on the
# progress page; OK closes the box and leaves the window there, enabled again.
failed_install() {
  expect "$2: an error box titled 错误 appears" within 60 error_box_shown
  expect "$2: the box is owned by the installer window" [ "$(cut -d'|' -f1,2 <<<"$box_line")" = "UIKIT.Window|Vorn" ]
  expect "$2: the box says \"$1\"" grep -qF -- "$1" <<<"$(cut -d'|' -f3- <<<"$box_line")"
  probe
  expect "$2: the window stays on the progress page" on_page3
  expect "$2: nothing is registered, no link made" nothing_registered
  # shellcheck disable=SC2046
  screen_click $(centre_of 确定)
  expect "$2: OK closes the box; still the progress page" settled all "! error_box_shown" on_page3 \
    "[ \"\$(cut -d'|' -f8 <<<\"\$(main_line)\")\" = 1 ]"
}

echo "== the archive, on this side"
expect "unzip -t: the application archive is sound" unzip -tq "$archive"
expect "FileVersion of the archive's Vantiro.exe read ($file_version)" grep -Eq '^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$' <<<"$file_version"
expect "the archive's Vantiro.exe is $exe_size bytes: (size + 512) / 1024 = 2292" [ $(((exe_size + 512) / 1024)) = 2292 ]

echo "== quick install with the defaults, then 立即体验"
clean
start || exit 1
rm -f "$work/page3.png"
expect "frames are grabbed from the screen" frames_start "$work/frames-quick"
click "${QUICK[@]}"
expect "the finished page shows" settled_within 60 on_page4
frames_stop "$work/frames-quick"
expect "every frame with the bar shows the progress page whole" frames_whole "$work/frames-quick" "$work/page3.png"
expect "the bar reached 100" bar_at 100
folder_unix=$(unix_of "$default_folder")
expect "every archive entry is unpacked with its bytes" unpacked "$folder_unix"
expect "no kelvaro.zip once the click has returned; nothing else in the folder" eventually only_archive_files "$folder_unix"
expect "the nine uninstall values, exactly" entry_is "$default_folder"
expect "wine uninstaller --list shows the entry" listed
expect "both links name the installed Vantiro.exe" links_to "$default_folder"
expect "the Run value names it, in quotes" run_value_names "$default_folder"
at 5 5  # pointer off the controls for the screenshot
sleep 0.3
shot page4.png
expect "the finished page is drawn (blue 立即体验 button on white)" eventually all "bluish 200 $(page_y 84)" "whitish 30 $(page_y 20)"
launch
expect "立即体验 ends the installer with exit code 0" [ "$exit_code" = 0 ]
# 立即体验 starts "<folder>/Vantiro.exe" (the launch joins with a forward slash): that is the process as ps shows it.
expect "Vantiro.exe runs from the install folder" within 15 running "$default_folder/Vantiro.exe"
end_app "$default_folder/Vantiro.exe"

echo "== Uninstall.exe from the uninstall entry (wine uninstaller --remove), real clicks"
"$WINE" uninstaller --remove kelvaro >/dev/null 2>&1 &
un_pid=$!
uninstall_box() { settled_within 30 grep -q '^0|#32770|.*|卸载 Vantiro$' "$work/state.txt"; }
if uninstall_box && [ -n "$(grep '|是(&Y)$' "$work/state.txt")" ]; then
  # shellcheck disable=SC2046
  screen_click $(awk -F'|' '$12 == "是(&Y)" {print int($3 + $5 / 2), int($4 + $6 / 2); exit}' "$work/state.txt")
  # shellcheck disable=SC2046
  if settled_within 30 eval '[ -n "$(centre_of 确定)" ]'; then screen_click $(centre_of 确定); fi
else
  bad "the uninstaller asks before it removes"
fi
un_ended() { ! kill -0 "$un_pid" 2>/dev/null; }
expect "the uninstall run ends" within 30 un_ended
kill "$un_pid" 2>/dev/null; wait "$un_pid" 2>/dev/null
expect "the entry, the Run value and both links are gone" nothing_registered
# Uninstall.exe may still be ending after wine's uninstaller has returned.
only_uninstaller_left() { [ "$(ls -A "$folder_unix" 2>/dev/null)" = Uninstall.exe ]; }
if ! within 30 only_uninstaller_left; then echo "    the folder holds: $(ls -A "$folder_unix" 2>&1 | tr '\n' ' ')"; fi
expect "the application's files are gone, Uninstall.exe waits for the restart" only_uninstaller_left
"$WINE" wineboot -r >/dev/null 2>&1
expect "after a restart of the prefix the install folder is gone" eventually test ! -e "$folder_unix"

echo "== 立即安装 with all three options unticked, then closing the window"
clean
start || exit 1
click "${DIY[@]}"
expect "the custom page shows" settled visible 立即安装
expect "the three options unticked by clicks" untick_options
expect "frames are grabbed from the screen" frames_start "$work/frames-custom"
click "${INSTALL_NOW[@]}"
expect "the finished page shows" settled_within 60 on_page4
frames_stop "$work/frames-custom"
expect "every frame with the bar shows the progress page whole" frames_whole "$work/frames-custom"
expect "the nine uninstall values, exactly" entry_is "$default_folder"
expect "no link, no programs group, no Run value" all "[ ! -e \"\$desktop_link\" ]" "[ ! -e \"\$group\" ]" "[ -z \"\$(run_value)\" ]"
expect "kelvaro.zip is still there on the finished page, the whole archive" cmp -s "$archive" "$folder_unix/kelvaro.zip"
click "${CLOSE[@]}"
expect "the close button ends the installer" ended
stop
expect "closing the window removed kelvaro.zip" only_archive_files "$folder_unix"

echo "== a Chinese folder name, 立即安装, then 立即体验"
clean
start || exit 1
click "${DIY[@]}"
expect "the folder text is in the box" type_folder "$chinese_folder"
echo "   (folder text set by $folder_typed_by)"
click "${INSTALL_NOW[@]}"
folder_unix=$(unix_of "$chinese_folder")
expect "the finished page shows" settled_within 60 on_page4
expect "every archive entry is unpacked into 万提罗" unpacked "$folder_unix"
expect "the nine uninstall values, exactly (DisplayVersion read through the Chinese path)" entry_is "$chinese_folder"
expect "both links name the installed Vantiro.exe" links_to "$chinese_folder"
expect "the Run value names it, in quotes" run_value_names "$chinese_folder"
expect "kelvaro.zip waits on the finished page" test -f "$folder_unix/kelvaro.zip"
launch
expect "立即体验 ends the installer with exit code 0" [ "$exit_code" = 0 ]
expect "Vantiro.exe runs from 万提罗" within 15 running "$chinese_folder/Vantiro.exe"
expect "立即体验 removed kelvaro.zip" only_archive_files "$folder_unix"
end_app "$chinese_folder/Vantiro.exe"

echo "== a folder under a path with spaces and a planted C:\\Program.exe: quick install, 立即体验"
clean
cp "$marker" "$drive_c/Program.exe"
start || exit 1
click "${DIY[@]}"
expect "the folder text is in the box" type_folder "$spaced_folder"
click "${BACK[@]}"
expect "返回 shows the start page" settled visible 快速安装
click "${QUICK[@]}"
folder_unix=$(unix_of "$spaced_folder")
expect "the finished page shows" settled_within 60 on_page4
expect "every archive entry is unpacked, no kelvaro.zip" all "unpacked \"\$folder_unix\"" "only_archive_files \"\$folder_unix\""
expect "the nine uninstall values: UninstallString quoted, DisplayIcon not" entry_is "$spaced_folder"
expect "the links name the executable, unquoted" links_to "$spaced_folder"
expect "the Run value is quoted" run_value_names "$spaced_folder"
launch
expect "立即体验 ends the installer with exit code 0" [ "$exit_code" = 0 ]
expect "Vantiro.exe runs from the folder with spaces" within 15 running "$spaced_folder/Vantiro.exe"
sleep 1
expect "C:\\Program.exe was never started" test ! -e "$drive_c/Program.exe.started"
end_app "$spaced_folder/Vantiro.exe"
# The check above can fail: the same path unquoted as a command line does start C:\Program.exe.
"$WINE" "$probe" run "$spaced_folder\\Vantiro.exe" >/dev/null 2>&1
expect "(control) the unquoted command line starts C:\\Program.exe under this Wine" test -e "$drive_c/Program.exe.started"
end_app "$spaced_folder\\Vantiro.exe"

echo "== an existing install overwritten by a quick install"
clean
folder_unix=$(unix_of "$default_folder")
mkdir -p "$folder_unix"
unzip -q "$archive" -d "$folder_unix"
echo "an older build" > "$folder_unix/Vantiro.exe"
echo "left by an earlier run" > "$folder_unix/kelvaro.zip"
echo "the user's own file" > "$folder_unix/notes.txt"
"$WINE" reg add "$uninstall_key" /v DisplayVersion /d 0.9.0.0 /f >/dev/null 2>&1
"$WINE" reg add "$uninstall_key" /v UninstallString /d 'C:\old\Uninstall.exe' /f >/dev/null 2>&1
start || exit 1
click "${QUICK[@]}"
expect "the finished page shows" settled_within 60 on_page4
expect "every application file is the archive's again" unpacked "$folder_unix"
expect "the old kelvaro.zip is gone, the user's file stays" \
  [ "$(ls -A "$folder_unix" | sort)" = "$(printf '%s\n' $archive_names notes.txt | sort)" ]
expect "the entry holds the new values, exactly" entry_is "$default_folder"
stop

echo "== an existing install whose Vantiro.exe is running, 快速安装"
clean
folder_unix=$(unix_of "$default_folder")
mkdir -p "$folder_unix"
unzip -q "$archive" -d "$folder_unix"
"$WINE" "$default_folder\\Vantiro.exe" >/dev/null 2>&1 &
app_pid=$!
expect "the installed Vantiro.exe runs" within 15 running "$default_folder\\Vantiro.exe"
start || exit 1
click "${QUICK[@]}"
failed_install "安装失败：文件正在被其他程序使用，可能 Vantiro 正在运行。请关闭 Vantiro 后重新安装。 $default_folder\\Vantiro.exe" "file in use"
expect "the running Vantiro.exe is untouched" eval 'unzip -p "$archive" Vantiro.exe | cmp -s - "$folder_unix/Vantiro.exe"'
expect "the quick install removed kelvaro.zip" test ! -e "$folder_unix/kelvaro.zip"
click "${CLOSE[@]}"
expect "the close button ends the installer" ended
stop
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null

echo "== a folder whose parent is missing, 快速安装"
clean
start || exit 1
click "${DIY[@]}"
expect "the folder text is in the box" type_folder "$missing_parent_folder"
click "${BACK[@]}"
click "${QUICK[@]}"
failed_install "安装失败：无法创建或写入安装文件夹。 $missing_parent_folder" "missing parent"
expect "no folder was created" test ! -e "$drive_c/vt-e2e-missing"
click "${CLOSE[@]}"
expect "the close button ends the installer" ended
stop

echo "== an empty folder text, 立即安装"
clean
start || exit 1
click "${DIY[@]}"
expect "the folder box is emptied" type_folder ""
click "${INSTALL_NOW[@]}"
failed_install "安装失败：无法创建或写入安装文件夹。" "empty folder"
expect "the archive went to C:\\kelvaro.zip (the root of the installer's drive)" cmp -s "$archive" "$drive_c/kelvaro.zip"
key Escape
expect "Esc ends the installer" ended
stop
expect "closing the window removed C:\\kelvaro.zip" test ! -e "$drive_c/kelvaro.zip"

echo "== a damaged archive (an installer built around it), 快速安装"
clean
start "$setup_dir/VantiroSetupDamaged.exe" || exit 1
click "${QUICK[@]}"
folder_unix=$(unix_of "$default_folder")
failed_install "安装失败：安装包已损坏" "damaged archive"
expect "the bar stopped short of 100" eval '! bar_at 100'
expect "Vantiro.exe was not installed" test ! -e "$folder_unix/Vantiro.exe"
expect "the quick install removed kelvaro.zip" test ! -e "$folder_unix/kelvaro.zip"
at 5 5
sleep 0.3
shot page3-damaged.png
click "${CLOSE[@]}"
expect "the close button ends the installer" ended
stop

echo
summary install_e2e
