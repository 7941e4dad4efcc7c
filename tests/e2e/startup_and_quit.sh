#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# End to end: starts the program under Wine, finds its overlay by title,
# checks what is on screen, and ends it with Escape and with Alt+F4.
# Runs inside scripts/wine/xvfb-run.sh (DISPLAY and WINEPREFIX are set).
# usage: startup_and_quit.sh <corvane.exe> <output-folder> <corvane_exit_watch.exe>
set -u
exe=$1 out=$2 exit_watch=$3
mkdir -p "$out"
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# 1. Start, look, quit with Escape.
if start_program escape; then
  main_window_settled main-window
  focus "$window"
  xdotool key Escape
  wait_program escape
  [ "$code" -eq 0 ] || fail "Escape ended the program with exit code $code"
fi

# 2. Alt+F4 on the focused overlay closes it like any window.
if start_program altf4; then
  wait_first_frame "$out/before-alt-f4.png" || fail "the main window was not drawn within $first_frame_limit s (altf4)"
  focus "$window"
  xdotool key alt+F4
  wait_program altf4
  [ "$code" -eq 0 ] || fail "Alt+F4 ended the program with exit code $code"
fi

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
