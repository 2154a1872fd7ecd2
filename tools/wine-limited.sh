#!/usr/bin/env bash
# "$WINE" of the scripts (tools/wine-env.sh): the Wine loader under a time limit of
# VANTIRO_WINE_LIMIT seconds; then it is ended (killed 10 s later if it stays) and the call
# exits with 124. Signals sent to this process reach the program, so `kill $!` ends it.
exec timeout --verbose -k 10 "${VANTIRO_WINE_LIMIT:-300}" "${VANTIRO_WINE_LOADER:-/usr/lib/wine/wine64}" "$@"
