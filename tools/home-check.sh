#!/usr/bin/env bash
# home-check.sh list > before; ...; home-check.sh compare before
# The folders of the Linux user's home that Wine's desktop integration writes into (menus,
# .desktop files, icons, links on the desktop). `compare` names every file or folder that
# appeared or changed since the list was made, and fails when there is one.
set -uo pipefail
places=("$HOME/.local/share/applications" "$HOME/.local/share/icons" "$HOME/.config/menus"
        "$HOME/Desktop" "$HOME/.local/share/desktop-directories" "$HOME/.local/share/mime")
list() {
  local p
  for p in "${places[@]}"; do
    [ -e "$p" ] && find "$p" -printf '%p|%y|%s|%T@\n'
  done | sort
}
case "${1:-}" in
  list) list ;;
  compare)
    appeared=$(comm -13 "$2" <(list) | cut -d'|' -f1)
    [ -z "$appeared" ] && { echo "home check: nothing appeared in ${places[*]}"; exit 0; }
    echo "home check: FAIL: the tests wrote into $HOME:"
    while read -r f; do
      # Wine's .desktop files name the prefix they were made for.
      made_for=$(grep -so 'WINEPREFIX="[^"]*"' "$f" | head -n 1)
      echo "  $f${made_for:+ ($made_for)}"
    done <<<"$appeared"
    exit 1 ;;
  *) echo "usage: home-check.sh list | compare <list>" >&2; exit 2 ;;
esac
