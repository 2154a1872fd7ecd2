#!/usr/bin/env bash
# Folder texts and failed installs end to end, through the real window under Wine and Xvfb.
# 1. Folder texts typed on the custom page: each installs where it points from the installer's
#    own folder and registers full paths only (read back with `wine reg query` and lnkinfo);
#    `wine uninstaller --remove kelvaro` then runs the uninstaller. Full texts are registered
#    exactly as typed.
# 2. Failure causes: each shows its own error box text naming the file or folder concerned,
#    the window stays on the progress page and nothing is registered.
# A screenshot of each error box is saved in the work folder. The disk-full cases mount a small tmpfs and map it as a drive of the prefix; they are skipped
# with a message where no tmpfs can be mounted. Every scenario removes what it made.
# Usage: install_failures_e2e.sh VantiroSetup.exe ui_probe.exe hold_file.exe archive.zip work-folder
set -uo pipefail
setup=$1 probe=$2 holder=$3 archive=$4 work=$5
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/wine-env.sh"
. "$root/tests/e2e/harness.sh"
on_a_display "$0" "$@"
mkdir -p "$work"
work=$(cd "$work" && pwd)
for f in "$setup" "$probe" "$holder" "$archive"; do
  [ -f "$f" ] || { echo "FAIL: $f is missing"; exit 1; }
done
. "$root/tests/e2e/window_driver.sh"

# The installer runs from a folder of its own on C:, which the run time makes the current folder.
setup_win='C:\vt-fail-setup'
setup_dir="$drive_c/vt-fail-setup"
rm -rf "$setup_dir" && mkdir -p "$setup_dir"
cp "$setup" "$setup_dir/VantiroSetup.exe"
exe="$setup_dir/VantiroSetup.exe"

# A drive of the prefix mapped to a folder (or a mount) here; unmapped again by finish.
mapped_drives=()
map_drive() { # letter, folder on this side
  ln -sfn "$2" "$WINEPREFIX/dosdevices/$1:" && mapped_drives+=("$1")
}
free_letter() { # the first drive letter from d on that the prefix does not use
  local l
  for l in d e f g h i j k l m n o p q r s t u v w x y; do
    [ -e "$WINEPREFIX/dosdevices/$l:" ] || [ -L "$WINEPREFIX/dosdevices/$l:" ] || { echo "$l"; return; }
  done
}
other_drive_dir="$work/other-drive"
rm -rf "$other_drive_dir" && mkdir -p "$other_drive_dir"
other=$(free_letter)
map_drive "$other" "$other_drive_dir"
OTHER=${other^^}
full_disk="$work/full-disk"
full_letter=""

# What the application archive holds, read on this side (file_version among it).
read_archive "$archive"

# The uninstall entry, the autostart value and both links name the files of folder $1 and no
# other text: paths that Windows runs in quotes, the icon and the links without (a link holds
# the path as the shell reads it, a doubled separator made single).
registered_at() {
  local f=$1 got want linked
  linked="$f\\Vantiro.exe"
  linked=${linked//\\\\/\\}
  got=$(printf '%s\n' "$(value_of "$uninstall_key" DisplayIcon)" "$(value_of "$uninstall_key" UninstallString)" \
    "$(value_of "$uninstall_key" DisplayVersion)" "$(run_value)" \
    "$(lnk_target "$desktop_link")" "$(lnk_target "$group/Vantiro.lnk")")
  want=$(printf '%s\n' "$f\\Vantiro.exe" "\"$f\\Uninstall.exe\"" "$file_version" "\"$f\\Vantiro.exe\"" \
    "$linked" "$linked")
  [ "$got" = "$want" ] && return 0
  echo "    registered (icon, uninstall, version, autostart, two links):"; sed 's/^/      /' <<<"$got"
  return 1
}
forget_install_and_links() {
  forget_install
  rm -rf "$desktop_link" "$group"
}

# Types text into the folder box on the custom page (WM_SETTEXT where the keymap cannot give it).
type_into_folder_box() {
  click "${FOLDER[@]}"
  key ctrl+a BackSpace
  xdotool type --delay 15 "$1"
  sleep 0.3
  settled folder_is "$1" && return 0
  echo "note: xdotool could not type \"$1\"; set through WM_SETTEXT instead"
  "$WINE" "$probe" set-folder "$1" >/dev/null 2>&1
  settled folder_is "$1"
}
on_finished_page() { all "visible 立即体验" "hidden 正在安装："; }
on_progress_page() { all "visible 正在安装：" "hidden 立即体验"; }
box=""
error_box() { box=$("$WINE" "$probe" box 错误 2>/dev/null | tr -d '\r' | head -n 1 | cut -d'|' -f3-); [ -n "$box" ]; }

# `wine uninstaller --remove kelvaro` starts the UninstallString: Uninstall.exe asks in a box
# titled "卸载 Vantiro", "是" removes the install, and a second box of that title says it is done.
uninstall_box() { uninstall_says=$("$WINE" "$probe" box "卸载 Vantiro" 2>/dev/null | tr -d '\r' | cut -d'|' -f3-); [ -n "$uninstall_says" ]; }
uninstall_asks() { uninstall_box && [ "$uninstall_says" = "确定要从此计算机上卸载 Vantiro 吗？" ] && [ -n "$(centre_of "是(&Y)")" ]; }
uninstall_done() { uninstall_box && [ "$uninstall_says" = "Vantiro 已从此计算机上卸载。" ] && [ -n "$(centre_of 确定)" ]; }
run_uninstaller() {
  "$WINE" uninstaller --remove kelvaro >/dev/null 2>&1 &
  local un=$! ran=1
  # shellcheck disable=SC2046
  if settled_within 30 uninstall_asks; then
    screen_click $(centre_of "是(&Y)")
    settled_within 30 uninstall_done && screen_click $(centre_of 确定) && ran=0
  fi
  within 30 eval '! kill -0 "$un" 2>/dev/null'
  kill "$un" 2>/dev/null; wait "$un" 2>/dev/null
  return $ran
}

held=""
finish() {
  stop
  [ -n "$held" ] && kill "$held" 2>/dev/null
  forget_install_and_links
  local l
  for l in "${mapped_drives[@]}"; do rm -f "$WINEPREFIX/dosdevices/$l:"; done
  mountpoint -q "$full_disk" && umount "$full_disk"
  rm -rf "$setup_dir" "$drive_c/vt-fail-rooted" "$drive_c/vt-fail full" "$drive_c/vt-fail-万提罗" \
    "$drive_c/vt-fail-trail" "$drive_c/vt-fail-long" "$drive_c/vt-fail-held" "$other_drive_dir" \
    "$work/bare-drive"
  [ -d "$full_disk" ] && rmdir "$full_disk"
}
trap finish EXIT

echo "== folder texts typed on the custom page, 立即安装: registered as full paths"
# typed text | the folder it installs into and registers
folder_cases=(
  "rel|$setup_win\\rel"
  ".\\sub|$setup_win\\sub"
  "\\vt-fail-rooted|C:\\vt-fail-rooted"
  "$OTHER:Vantiro|$OTHER:\\Vantiro"
  "C:\\vt-fail full|C:\\vt-fail full"
  "C:\\vt-fail-万提罗|C:\\vt-fail-万提罗"
  "C:\\vt-fail-trail\\|C:\\vt-fail-trail\\"
)
for row in "${folder_cases[@]}"; do
  typed=${row%%|*} folder=${row#*|}
  echo "-- \"$typed\""
  forget_install_and_links
  start || exit 1
  click "${DIY[@]}"
  expect "\"$typed\": typed into the folder box" type_into_folder_box "$typed"
  click "${INSTALL_NOW[@]}"
  expect "\"$typed\": the finished page shows" settled_within 60 on_finished_page
  expect "\"$typed\": the folder box now says \"$folder\"" folder_is "$folder"
  folder_unix=$(unix_of "$folder")
  expect "\"$typed\": Vantiro.exe is in $folder_unix" cmp -s <(unzip -p "$archive" Vantiro.exe) "$folder_unix/Vantiro.exe"
  expect "\"$typed\": entry, autostart and links name $folder" registered_at "$folder"
  click "${CLOSE[@]}"
  expect "\"$typed\": the close button ends the installer" ended
  stop
  expect "\"$typed\": wine uninstaller --remove runs Uninstall.exe, which asks and removes" run_uninstaller
  expect "\"$typed\": nothing registered afterwards" nothing_registered
  expect "\"$typed\": only Uninstall.exe is left, for the restart" [ "$(ls -A "$folder_unix" 2>/dev/null)" = Uninstall.exe ]
  rm -rf "$folder_unix"
done

echo "== a bare drive names the drive's root: typed, and the default beside a Vantiro.exe there"
# The drive maps to a folder here; the installer runs from a folder on it (its current folder)
# for the typed row, and from its root beside a Vantiro.exe for the default.
bare_dir="$work/bare-drive"
bare=$(free_letter)
map_drive "$bare" "$bare_dir"
BARE=${bare^^}
# way | where the installer runs from | the button that installs
bare_cases=(
  "typed|$BARE:\\Setup\\VantiroSetup.exe|INSTALL_NOW"
  "default|$BARE:\\VantiroSetup.exe|QUICK"
)
for row in "${bare_cases[@]}"; do
  IFS='|' read -r way from button <<<"$row"
  echo "-- $way: \"$BARE:\""
  forget_install_and_links
  rm -rf "$bare_dir" && mkdir -p "$bare_dir/Setup"
  cp "$setup" "$(unix_of "$from")"
  if [ "$way" = default ]; then
    unzip -p "$archive" Vantiro.exe > "$bare_dir/Vantiro.exe"
    echo "older" >> "$bare_dir/Vantiro.exe"
  fi
  start "$from" || exit 1
  if [ "$way" = typed ]; then
    click "${DIY[@]}"
    expect "$way: \"$BARE:\" typed into the folder box" type_into_folder_box "$BARE:"
  else
    expect "$way: the folder box says \"$BARE:\"" folder_is "$BARE:"
  fi
  if [ "$button" = QUICK ]; then click "${QUICK[@]}"; else click "${INSTALL_NOW[@]}"; fi
  expect "$way: the finished page shows" settled_within 60 on_finished_page
  expect "$way: the folder box still says \"$BARE:\"" folder_is "$BARE:"
  expect "$way: Vantiro.exe is at the drive's root" cmp -s <(unzip -p "$archive" Vantiro.exe) "$bare_dir/Vantiro.exe"
  expect "$way: nothing was unpacked into Setup" [ "$(ls -A "$bare_dir/Setup")" = "$([ "$way" = typed ] && echo VantiroSetup.exe)" ]
  expect "$way: entry, autostart and links name $BARE:\\Vantiro.exe" registered_at "$BARE:"
  click "${CLOSE[@]}"
  expect "$way: the close button ends the installer" ended
  stop
  expect "$way: wine uninstaller --remove runs Uninstall.exe, which asks and removes" run_uninstaller
  expect "$way: nothing registered afterwards" nothing_registered
done
rm -rf "$bare_dir"
# Uninstall.exe and its folders were handed to the next restart; let it come now.
"$WINE" wineboot -r >/dev/null 2>&1

echo "== failure causes: each has its own box text, nothing is registered"
# The box texts, as the installer words them.
disk_full_text="安装失败：磁盘空间不足，无法写入文件。请释放磁盘空间后重新安装。"
too_long_text="安装失败：文件路径太长。请选择路径较短的安装文件夹后重新安装。"
in_use_text="安装失败：文件正在被其他程序使用，可能 Vantiro 正在运行。请关闭 Vantiro 后重新安装。"
read_only_text="安装失败：没有写入文件的权限，文件可能是只读的。"
archive_held_text="安装失败：安装包文件正在被其他程序使用，可能另一个安装程序正在运行。请关闭它后重新安装。"
lost_characters_text="安装失败：安装文件夹的名称含有本系统不能用于路径的字符。请换一个文件夹名称后重新安装。"

# Every failure case installs into $folder after its own preparation; the box says $text and
# names $named. A preparation that cannot be made skips its case with a message.
app_pid=""
mount_full_disk() { # size: a tmpfs of that size mapped as a drive
  mkdir -p "$full_disk"
  mountpoint -q "$full_disk" && umount "$full_disk"
  if ! mount -t tmpfs -o "size=$1" vt-full-disk "$full_disk" 2>"$work/mount.err"; then
    echo "skip: no tmpfs can be mounted here ($(head -n 1 "$work/mount.err"))"
    return 1
  fi
  [ -n "$full_letter" ] || { full_letter=$(free_letter); map_drive "$full_letter" "$full_disk"; }
  folder="${full_letter^^}:\\Vantiro"
}
prepare_disk_full_in_unpack() { # room for the archive, not for its entries
  mount_full_disk 20m || return 1
  named="$folder\\Vantiro.db" text=$disk_full_text
}
prepare_disk_full_for_archive() { # no room for the archive itself
  mount_full_disk 8m || return 1
  named="$folder\\kelvaro.zip" text=$disk_full_text
}
prepare_long_path() { # a 245-character folder whose parent exists: an entry's path passes 259
  local base='C:\vt-fail-long\'
  folder=$base$(printf 'x%.0s' $(seq 1 $((245 - ${#base}))))
  mkdir -p "$drive_c/vt-fail-long"
  named="$folder\\VantiroCore.dll" text=$too_long_text
}
existing_install() { # the application unpacked into C:\vt-fail-held before the install
  folder='C:\vt-fail-held'
  rm -rf "$drive_c/vt-fail-held" && mkdir -p "$drive_c/vt-fail-held"
  unzip -q "$archive" -d "$drive_c/vt-fail-held"
}
prepare_running() {
  existing_install
  "$WINE" "$folder\\Vantiro.exe" >/dev/null 2>&1 &
  app_pid=$!
  within 15 eval '[ -n "$(ps -eo args= | grep -Fx "$folder\\Vantiro.exe")" ]' || return 1
  named="$folder\\Vantiro.exe" text=$in_use_text
}
prepare_read_only() {
  existing_install
  "$WINE" attrib +r "$folder\\Vantiro.exe" >/dev/null 2>&1
  "$WINE" cmd /c "attrib $folder\\Vantiro.exe" 2>/dev/null | tr -d '\r' | grep -q '^A.*R\|^ *R\|R ' || return 1
  named="$folder\\Vantiro.exe" text=$read_only_text
}
prepare_archive_held() { # another program holds kelvaro.zip as an unpack does
  existing_install
  cp "$archive" "$drive_c/vt-fail-held/kelvaro.zip"
  "$WINE" "$holder" "$folder\\kelvaro.zip" 300 >"$work/held.out" 2>/dev/null &
  held=$!
  within 15 grep -q held "$work/held.out" || return 1
  named="$folder\\kelvaro.zip" text=$archive_held_text
}
prepare_lost_characters() { # ñ has no place in code page 936: the box names no folder
  folder='C:\vt-fail-ñ'
  named="" text=$lost_characters_text
}
undo_case() {
  [ -n "$app_pid" ] && { kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; app_pid=""; }
  [ -n "$held" ] && { kill "$held" 2>/dev/null; wait "$held" 2>/dev/null; held=""; }
  "$WINE" attrib -r 'C:\vt-fail-held\Vantiro.exe' >/dev/null 2>&1
  rm -rf "$drive_c/vt-fail-held" "$drive_c/vt-fail-long"
  mountpoint -q "$full_disk" && umount "$full_disk"
}

# cause | its preparation | the button that installs
failure_cases=(
  "disk full during the unpack|prepare_disk_full_in_unpack|INSTALL_NOW"
  "disk full for the archive|prepare_disk_full_for_archive|QUICK"
  "a path over the limit|prepare_long_path|INSTALL_NOW"
  "a running Vantiro.exe|prepare_running|QUICK"
  "a read-only Vantiro.exe|prepare_read_only|INSTALL_NOW"
  "the archive held by another program|prepare_archive_held|INSTALL_NOW"
  "a folder name this system cannot keep|prepare_lost_characters|QUICK"
)
for row in "${failure_cases[@]}"; do
  IFS='|' read -r cause prepare button <<<"$row"
  echo "-- $cause"
  forget_install_and_links
  folder="" named="" text=""
  if ! $prepare; then
    echo "skip: $cause: could not be prepared"
    undo_case
    continue
  fi
  start || exit 1
  click "${DIY[@]}"
  expect "$cause: \"$folder\" typed into the folder box" type_into_folder_box "$folder"
  if [ "$button" = QUICK ]; then click "${BACK[@]}"; click "${QUICK[@]}"; else click "${INSTALL_NOW[@]}"; fi
  expect "$cause: an error box titled 错误 appears" within 90 error_box
  want="$text${named:+ $named}"
  expect "$cause: the box says \"$want\"" [ "$box" = "$want" ]
  [ "$box" = "$want" ] || echo "    the box says: $box"
  import -window root "$work/box-${prepare#prepare_}.png"  # the box as the user sees it
  probe
  expect "$cause: the window stays on the progress page" on_progress_page
  expect "$cause: nothing is registered" nothing_registered
  [ "$prepare" = prepare_lost_characters ] &&
    expect "$cause: no folder was made under that name or a stand-in" \
      [ -z "$(ls -d "$drive_c/vt-fail-ñ" "$drive_c/vt-fail-?" "$drive_c/vt-fail-n" 2>/dev/null)" ]
  # shellcheck disable=SC2046
  screen_click $(centre_of 确定)
  click "${CLOSE[@]}"
  expect "$cause: the close button ends the installer" ended
  stop
  undo_case
done

echo
summary install_failures_e2e
