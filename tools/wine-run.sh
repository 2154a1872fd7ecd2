#!/usr/bin/env bash
# Runs a Windows program under wine64 in the private prefix; gives it a virtual display when
# there is none. Exit code is the program's; 124 when it has not ended within
# VANTIRO_WINE_LIMIT seconds (570 here, inside CTest's limit of 600).
set -uo pipefail
export VANTIRO_WINE_LIMIT=${VANTIRO_WINE_LIMIT:-570}
. "$(dirname "$0")/wine-env.sh"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
"$WINE" "$@"
