#!/usr/bin/env bash
# Runs a Windows program under wine64 in the private prefix; gives it a virtual display when
# there is none. Exit code is the program's.
set -uo pipefail
. "$(dirname "$0")/wine-env.sh"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
"$WINE" "$@"
