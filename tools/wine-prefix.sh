#!/usr/bin/env bash
# Boots the private Wine prefix once and sandboxes it: the user's folders become real folders
# inside the prefix (not links into the Linux home), the installer's font faces are substituted
# by the installed CJK font, and neither winemenubuilder nor a crash debugger ever starts.
# Every step has a time limit (VANTIRO_WINE_BOOT_LIMIT seconds for the boot itself); a boot
# that fails or hangs is thrown away and booted once more from scratch, and a second failure
# ends this script naming the step.
set -uo pipefail
. "$(dirname "$0")/wine-env.sh"
boot_limit=${VANTIRO_WINE_BOOT_LIMIT:-300}
# The later steps start one program each: as long as any single Wine call may take (minutes
# for an emulated 32-bit prefix, whose regedit alone was seen to pass two).
step_limit=$VANTIRO_WINE_LIMIT
ready="$WINEPREFIX/.vantiro-ready"

failed_step=""
# step <limit> <name> <command...>: the command ends in time and succeeds.
step() {
  local limit=$1 name=$2 rc; shift 2
  VANTIRO_WINE_LIMIT=$limit timeout -k 10 "$limit" "$@"
  rc=$?
  [ "$rc" = 0 ] && return 0
  if [ "$rc" = 124 ] || [ "$rc" = 137 ]; then failed_step="$name hung (no end within $limit s)"
  else failed_step="$name failed (exit code $rc)"; fi
  return 1
}

sandbox_user_folders() {
  local user_dir d p
  user_dir=$(vantiro_wine_user_dir)
  for d in Desktop Documents Downloads Music Pictures Videos Templates "My Documents"; do
    p="$user_dir/$d"
    if [ -L "$p" ]; then rm -f "$p"; mkdir -p "$p"; fi
  done
  mkdir -p "$user_dir/Documents" "$user_dir/Desktop"
  # No link into the Linux home may remain anywhere under the user's folder.
  if find "$user_dir" -maxdepth 3 -type l -lname "$HOME*" | grep -q .; then
    echo "wine-prefix: links into $HOME remain under $user_dir" >&2
    return 1
  fi
}

write_settings() {
  local face="WenQuanYi Micro Hei" f key
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
    for f in "宋体" "SimSun" "新宋体" "NSimSun" "微软雅黑" "Microsoft YaHei" "@微软雅黑" "@Microsoft YaHei"; do
      printf '"%s"="%s"\r\n' "$f" "$face"
    done
    # A crashing program ends at once. Wine starts "winedbg --auto" when no debugger is named
    # and asks first when Auto is 0; a command that cannot start means no debugger at all
    # (64-bit and 32-bit views).
    for key in 'Software' 'Software\Wow6432Node'; do
      printf '\r\n[HKEY_LOCAL_MACHINE\\%s\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug]\r\n' "$key"
      printf '"Debugger"="false"\r\n"Auto"="1"\r\n'
    done
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]\r\n"winemenubuilder.exe"=""\r\n"winedbg.exe"=""\r\n'
    printf '\r\n'
  } | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } > "$1"
}

boot() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  # wineboot's own exit code is not trusted (it reports failures of single set-up programs);
  # a hang is, and so is a prefix left without its registry or its system folder.
  if ! step "$boot_limit" "wineboot -i (the prefix's boot)" "$WINE" wineboot -i >/dev/null 2>&1; then
    case $failed_step in *hung*) return 1 ;; esac
    echo "wine-prefix: note: $failed_step" >&2
  fi
  step "$boot_limit" "the boot's programs ending (wineserver -w)" "$WINESERVER" -w || return 1
  local need
  for need in system.reg user.reg drive_c/windows/system32/kernel32.dll; do
    [ -e "$WINEPREFIX/$need" ] || { failed_step="wineboot -i left no $need"; return 1; }
  done
  sandbox_user_folders || { failed_step="sandboxing the user's folders"; return 1; }
  local reg
  reg="$(dirname "$WINEPREFIX")/$(basename "$WINEPREFIX")-settings.reg"
  write_settings "$reg"
  step "$step_limit" "regedit of the prefix's settings" "$WINE" regedit /S "Z:${reg//\//\\}" || return 1
  step "$step_limit" "regedit's end (wineserver -w)" "$WINESERVER" -w || return 1
  settings_mark > "$ready"
}
# What the mark of a finished boot holds: the settings it applied.
settings_mark() { write_settings /dev/stdout | md5sum; }

throw_away() {
  timeout -k 5 30 "$WINESERVER" -k 2>/dev/null
  rm -rf "$WINEPREFIX"
}

# Booted before with these settings: nothing to do (Wine updates a prefix itself when it starts).
if [ -f "$ready" ] && [ "$(cat "$ready")" = "$(settings_mark)" ]; then
  echo "wine-prefix: ready at $WINEPREFIX"
  exit 0
fi
# A prefix left half-booted (no mark of a finished boot and no system registry) starts afresh.
[ -f "$ready" ] || [ -f "$WINEPREFIX/system.reg" ] || rm -rf "$WINEPREFIX"
if ! boot; then
  echo "wine-prefix: $failed_step; throwing $WINEPREFIX away and booting it once more" >&2
  throw_away
  if ! boot; then
    echo "wine-prefix: the boot of $WINEPREFIX failed twice; the second time: $failed_step" >&2
    throw_away
    exit 1
  fi
fi
echo "wine-prefix: ready at $WINEPREFIX"
