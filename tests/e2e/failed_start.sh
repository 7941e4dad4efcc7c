#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# End to end: a start that fails says why. Without a graphics driver (Wine's
# X11 driver is disabled for the run) the overlay cannot be created, so the
# program ends with exit code 1; the tests' FAIL line for such a start must
# quote the program's own report and Wine's errors, and nothing else of
# Wine's output.
# Runs inside scripts/wine/xvfb-run.sh (DISPLAY and WINEPREFIX are set).
# usage: failed_start.sh <corvane.exe> <output-folder> <corvane_exit_watch.exe>
set -u
exe=$1 out=$2 exit_watch=$3
mkdir -p "$out"
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

report=$out/report.txt
if WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winex11.drv=d" start_program without-driver >"$report"; then
  fail "the program started without a graphics driver"
else
  # The FAIL that start_program wrote is what this test checks, not a failure of its own.
  failures=0
  echo "what a failed start reports:"
  cat "$report"
  grep -qE '^FAIL: the program ended with exit code [0-9]+ before its window' "$report" ||
    fail "the report does not say that the program ended before its window appeared"
  grep -qE '^    Corvane Optimizer: CreateWindowExW failed \(HRESULT 0x[0-9A-F]{8}\)$' "$report" ||
    fail "the report does not quote the program's own line"
  grep -qE '^    [0-9a-f]+:err:' "$report" || fail "the report does not quote Wine's errors"
  ! grep -q ':warn:' "$report" || fail "the report quotes Wine's warnings"
fi

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
