#!/usr/bin/env bash
# End to end: starts the program under Wine, finds its overlay by title,
# checks what is on screen, and ends it with Escape and with Alt+F4.
# Runs inside scripts/wine/xvfb-run.sh (DISPLAY and WINEPREFIX are set).
# usage: startup_and_quit.sh <corvane.exe> <output-folder>
set -u
exe=$1 out=$2
mkdir -p "$out"
. "$(dirname "$0")/lib.sh"

# 1. Start, look, quit with Escape.
if start_program escape; then
  shot="$out/main-window.png"
  wait_until 50 shot_drawn_at "$shot" 300 300 || fail "the main window was not drawn"
  wait_until 30 shot_shows_only_main_window_at "$shot" 60 60 ||
    fail "the screen is not the 920x580 main window at (60, 60) on black"
  focus "$window"
  xdotool key Escape
  wait_program escape
  [ "$code" -eq 0 ] || fail "Escape ended the program with exit code $code"
fi

# 2. Alt+F4 on the focused overlay closes it like any window.
if start_program altf4; then
  wait_until 50 shot_drawn_at "$out/before-alt-f4.png" 300 300 || fail "the main window was not drawn (altf4)"
  focus "$window"
  xdotool key alt+F4
  wait_program altf4
  [ "$code" -eq 0 ] || fail "Alt+F4 ended the program with exit code $code"
fi

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
