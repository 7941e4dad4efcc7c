#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Runs the program on the current X display until it ends or for a given
# time from its first drawn frame, saves a screenshot of it once its picture
# has settled (or the last one taken, if it never does), and ends it by its
# process id.
# Runs inside xvfb-run.sh (DISPLAY and WINEPREFIX are set).
# usage: show.sh <seconds> <first-frame-limit-seconds> <screenshot.png> <corvane.exe> [args...]
set -u
seconds=$1 frame_limit=$2 shot=$3
shift 3
# shellcheck source=program.sh
. "$(dirname "$0")/program.sh"

# A picture has settled when it stays the same for this long.
settle_us=1000000

# Content hash of the pixels of screenshot $1, and whether any is not black.
picture() { convert "$1" -format '%# %[fx:maxima>0]' info: 2>/dev/null; }

mkdir -p "$(dirname "$shot")"
rm -f "$shot"
if ! launch_program "$@"; then
  if [ "$ended_itself" -eq 1 ]; then
    echo "run: the program ended with exit code $code before a window titled \"$title\" appeared" >&2
  else
    echo "run: no window titled \"$title\" appeared within $window_limit s" >&2
  fi
  exit 1
fi
echo "run: the program runs (process $pid) on the private display $DISPLAY"

# Wine can take long to draw the first frame on a busy machine: the running
# time counts from there.
if ! wait_first_frame "$shot" "$frame_limit"; then
  if program_ended; then
    end_program
    echo "run: the program ended with exit code $code before it drew anything" >&2
  else
    end_program
    echo "run: the program drew nothing within $frame_limit s of its window's appearance" >&2
  fi
  exit 1
fi

sleep "$seconds" &
timer=$!
started_pids+=("$timer")
next="${shot%.png}.next.png" last="" since=0 settled=0
while kill -0 "$timer" 2>/dev/null && ! program_ended; do
  taken=$(now_us)
  if [ "$settled" -eq 0 ] && import -window root "$next" 2>/dev/null; then
    seen=$(picture "$next")
    mv -f "$next" "$shot"
    # Settled: drawn, and the same for a while.
    if [ "$seen" != "$last" ]; then
      last=$seen since=$taken
    elif [ "${seen##* }" = 1 ] && [ $((taken - since)) -ge "$settle_us" ]; then
      settled=1
    fi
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
