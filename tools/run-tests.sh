#!/usr/bin/env bash
# Runs the host and the Windows test suites and prints one closing summary line.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
passed=0 failed=0
run_suite() {
  local preset=$1; shift
  local log="build/$preset/ctest.log"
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
run_suite host
run_suite win64
echo
echo "all suites: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
