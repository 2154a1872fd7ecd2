#!/usr/bin/env bash
# The folder dialog of pick_folder, opened for real under Wine and answered with real key
# presses (xdotool): Escape cancels, Return accepts the item selected in the tree. The probe
# program reports the window states it saw while the dialog was open and after it closed.
#
# Not driven here: typing a path into the dialog's edit field. Wine's classic browse-for-folder
# dialog has no edit field (BIF_EDITBOX shows none), and its OK takes the tree's selection only,
# so that path can only be checked on Windows.
set -uo pipefail
probe=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/wine-env.sh"
. "$root/tests/e2e/harness.sh"
on_a_display "$0" "$@"
dir="vantiro-pick-$$"
work="$WINEPREFIX/drive_c/$dir"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

# run <name> <include files> <tree item> <key>: leaves the probe's report in $work/<name>.txt
run() {
  local name=$1 include=$2 item=$3 key=$4 report="$work/$1.txt"
  "$WINE" "$probe" "C:\\$dir\\$name.txt" "$include" "$item" &
  local pid=$! i dialog=""
  for i in $(seq 300); do [ -f "$report.ready" ] && break; sleep 0.2; done
  if [ ! -f "$report.ready" ]; then
    bad "$name: the dialog did not open"; kill "$pid" 2>/dev/null || true; return 1
  fi
  # The dialog is the probe's visible window that is not one of its own three.
  for w in $(xdotool search --onlyvisible --classname "$(basename "$probe")"); do
    case "$(xdotool getwindowname "$w")" in "probe "*|"Default IME") ;; *) dialog=$w ;; esac
  done
  [ -n "$dialog" ] || { bad "$name: no dialog window"; kill "$pid"; return 1; }
  xdotool windowfocus --sync "$dialog"
  xdotool key "$key"
  for i in $(seq 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$pid" 2>/dev/null; then
    bad "$name: the dialog stayed open after $key"; kill "$pid"; return 1
  fi
  wait "$pid" || { bad "$name: probe exit code $?"; return 1; }
}

# report_says <name> <key> <value>: the probe's report of run <name> gives <key> that value.
report_says() {
  local got
  got=$(grep -a "^$2=" "$work/$1.txt" | head -1 | cut -d= -f2- || true)
  if [ "$got" = "$3" ]; then ok "$1: $2=$3"; else bad "$1: $2 is '$got', expected '$3'"; fi
}

# The contract that holds whatever is picked: owner, disabled windows, title, restored states.
expect_window_states() {
  local n=$1
  for k in owner_active_before dialog_owner_is_active_window owner_disabled_while_open \
           second_disabled_while_open dialog_enabled title_shown nothing_selected item_found \
           owner_enabled_after second_enabled_after third_still_disabled owner_active_after \
           owner_foreground_after; do
    report_says "$n" "$k" 1
  done
}

run cancel 0 none Escape
expect_window_states cancel
report_says cancel result_hex ""

run drive_root 0 drive Return
expect_window_states drive_root
report_says drive_root result 'C:\'

run folder 0 windows Return
expect_window_states folder
report_says folder result 'C:\windows'
report_says folder files_listed 0

run no_file_system_path 0 computer Return
expect_window_states no_file_system_path
report_says no_file_system_path result_hex ""

run with_files 1 windows Escape
report_says with_files files_listed 1
report_says with_files result_hex ""

summary "pick_folder dialog"
