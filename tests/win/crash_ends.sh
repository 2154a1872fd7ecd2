#!/usr/bin/env bash
# A program that crashes on purpose in the test prefix ends within seconds, and no debugger
# (Wine's winedbg, which would show its crash dialog and wait) is left for it.
# Usage: crash_ends.sh crash_on_purpose.exe
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tools/wine-env.sh"
. "$root/tests/e2e/harness.sh"
on_a_display "$0" "$@"
crash_ends_without_debugger "$1" 20
summary crash_ends
