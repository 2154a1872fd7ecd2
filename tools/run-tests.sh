#!/usr/bin/env bash
# Runs the host and the Windows test suites, then the 32-bit product run alone, after every
# other test has ended; checks that nothing was written into the Linux user's home; prints one
# closing summary line.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
passed=0 failed=0
run_suite() {
  local preset=$1 log=$2; shift 2
  ctest --preset "$preset" -j "$jobs" "$@" 2>&1 | tee "$log"
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  if [ -n "$line" ]; then
    local total fail
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    fail=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")
    passed=$((passed + total - fail)); failed=$((failed + fail))
  elif ! grep -q 'No tests were found' "$log"; then
    failed=$((failed + 1))
  fi
}
home_before=$(mktemp)
trap 'rm -f "$home_before"' EXIT
tools/home-check.sh list > "$home_before"
run_suite host build/host/ctest.log
run_suite win64 build/win64/ctest.log -LE wine32
run_suite win64 build/win64/ctest-wine32.log -L wine32
echo
if tools/home-check.sh compare "$home_before"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
echo "all suites: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
