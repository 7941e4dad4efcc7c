#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# End to end: once the overlay is click-through and another window has the
# focus, hovering the interface still makes the overlay solid again. Shown by
# a click on the black area, then a drag on the main window, which moves it.
# Runs inside scripts/wine/xvfb-run.sh (DISPLAY and WINEPREFIX are set).
# usage: click_through.sh <corvane.exe> <output-folder> <corvane_exit_watch.exe>
set -u
exe=$1 out=$2 exit_watch=$3
mkdir -p "$out"
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# Another X client's window to hold the focus, in the corner; the overlay,
# mapped later, lies above it.
xmessage -geometry 200x60+1060+20 "another window" >/dev/null 2>&1 &
other_pid=$!
started_pids+=("$other_pid")
other_shown() { [ -n "$(window_named xmessage)" ]; }
wait_until "$window_limit" other_shown || fail "the other window did not appear within $window_limit s"
other=$(window_named xmessage)

moved_shown() { import -window root "$out/after-drag.png" && main_window_at "$out/after-drag.png" 160 160; }
# Presses on the main window's breadcrumb strip at (600, 90), an empty part
# of the window (the page below it holds switches), and drags by (100, 100);
# true when a screenshot within 10 s shows the main window moved to (160, 160).
# A drag that reached the program shows by then; one that did not is lost,
# and once the window has moved a drag from (600, 90) finds nothing to move.
drag_main_window() {
  press_at 600 90
  xdotool mousemove 650 140 mousemove 700 190 sleep 0.1 mouseup 1
  wait_until 10 moved_shown
}

if [ -n "$other" ] && start_program click-through; then
  main_window_settled start

  # The overlay had the focus and loses it to the other window: Wine then
  # makes the desktop its foreground window.
  focus "$window"
  focus "$other"

  # A click on the black area makes the overlay click-through; it changes nothing.
  xdotool mousemove 1100 700 click 1
  settle after-black-click
  main_window_at "$out/after-black-click.png" 60 60 || fail "a click on the black area moved the main window"

  # Over the main window the overlay turns solid within a few frames, and
  # the drag reaches the interface (retried, bounded, until it shows).
  wait_until "$react_limit" drag_main_window ||
    fail "the drag on the main window did not move it within $react_limit s: the overlay stayed click-through"

  focus "$window"
  xdotool key Escape
  wait_program click-through
  [ "$code" -eq 0 ] || fail "Escape ended the program with exit code $code"
fi

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
