#!/usr/bin/env bash
# Runs the program on the current X display until it ends or for a given
# time, saves a screenshot of it once its picture has settled (or the last
# one taken, if it never does), and ends it by its process id.
# Runs inside xvfb-run.sh (DISPLAY and WINEPREFIX are set).
# usage: show.sh <seconds> <screenshot.png> <corvane.exe> [args...]
set -u
seconds=$1 shot=$2
shift 2
. "$(dirname "$0")/program.sh"

# Content hash of the pixels of screenshot $1, and whether any is not black.
picture() { convert "$1" -format '%# %[fx:maxima>0]' info: 2>/dev/null; }

mkdir -p "$(dirname "$shot")"
rm -f "$shot"
if ! launch_program "$@"; then
  echo "run: no window titled \"$title\" appeared; the program ended with exit code $code" >&2
  exit 1
fi
echo "run: the program runs (process $pid) on the private display $DISPLAY"

# The time counts from the window's appearance, not from Wine's start-up.
sleep "$seconds" &
timer=$!
started_pids+=("$timer")
next="${shot%.png}.next.png" last="" settled=0
while kill -0 "$timer" 2>/dev/null && ! program_ended; do
  if [ "$settled" -eq 0 ] && import -window root "$next" 2>/dev/null; then
    seen=$(picture "$next")
    # Settled: drawn, and the same as the previous picture.
    [ "$seen" = "$last" ] && [ "${seen##* }" = 1 ] && settled=1
    last=$seen
    mv -f "$next" "$shot"
  fi
  sleep 0.1
done

if program_ended; then
  end_program
  echo "run: the program ended by itself with exit code $code"
else
  end_program
  echo "run: ended the program (process $pid) after $seconds s"
  code=0
fi
if [ -f "$shot" ]; then
  [ "$settled" -eq 1 ] || echo "run: its picture had not settled yet"
  echo "run: screenshot of the running program: $shot"
fi
exit "$code"
