#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# End to end: scripts/run on a machine without an X display runs the program
# on a private display for a few seconds, leaves a screenshot showing the main
# window drawn, and ends the program.
# usage: run_without_display.sh <wine-prefix> <windows-build-folder> <output-folder>
set -u
prefix=$1 win_build=$2 out=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out"
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

log=$out/run.log
rm -rf "$out/run"
env -u DISPLAY CORVANE_BUILD_DIR="$out" CORVANE_WINDOWS_BUILD_DIR="$win_build" CORVANE_WINE_PREFIX="$prefix" \
  CORVANE_RUN_SECONDS=3 "$root/scripts/run" >"$log" 2>&1
code=$?
cat "$log"
[ "$code" -eq 0 ] || fail "scripts/run ended with exit code $code"

shot=$(sed -n 's/^run: screenshot of the running program: //p' "$log")
if [ -z "$shot" ] || [ ! -f "$shot" ]; then
  fail "scripts/run named no screenshot that exists"
else
  main_window_at "$shot" 60 60 || fail "the screenshot does not show the 920x580 main window at (60, 60)"
  # Its whole body drawn, not only its edges: all but the rounded corners.
  drawn=$(convert "$shot" -crop 920x580+60+60 +repage -threshold 0 -format "%[fx:int(1000*mean)]" info:)
  [ "${drawn:-0}" -ge 995 ] || fail "only $drawn per mille of the main window's rectangle is drawn"
fi

program=$(sed -n 's/^run: ended the program (process \([0-9]*\)).*/\1/p' "$log")
if [ -z "$program" ]; then
  fail "scripts/run did not say it ended the program"
elif kill -0 "$program" 2>/dev/null; then
  fail "the program (process $program) still runs"
fi

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
