#!/usr/bin/env bash
# Runs the test program with its arguments, as CTest asks. LeakSanitizer's check at exit now and
# then breaks down by itself ("LeakSanitizer has encountered a fatal error") after every test has
# passed: that loses the leak check's verdict rather than giving a bad one, so the program then runs
# once more to get it. A leak that is found ("detected memory leaks") fails at once, as does
# anything else.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for attempt in 1 2; do
  "$@" >"$log" 2>&1
  status=$?
  cat "$log"
  if ((status != 0 && attempt == 1)) &&
    grep -q 'LeakSanitizer has encountered a fatal error' "$log" &&
    ! grep -q 'LeakSanitizer: detected memory leaks' "$log"; then
    echo "The leak check broke down by itself; running once more for its verdict."
    continue
  fi
  exit "$status"
done
