# shellcheck shell=bash disable=SC2034  # its variables are for the scripts that source it
# Starting the program under Wine on $DISPLAY, watching its overlay and ending
# it by its process id. Sourced by show.sh and the end-to-end tests.
title="Corvane Optimizer v1.0"
# How long Wine may take to show the overlay, and the program then to draw on
# it: a loaded machine starts Wine many times slower than an idle one.
window_limit=120
first_frame_limit=120
started_pids=()

# Ends, by id, every process started here that is still running.
end_started() {
  local p
  for p in "${started_pids[@]}"; do
    kill -9 "$p" 2>/dev/null && wait "$p" 2>/dev/null
  done
  return 0
}
trap end_started EXIT

# Microseconds: now, and in $1 seconds (a whole or decimal number).
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }
seconds_us() {
  local whole=${1%%.*} fraction=""
  [[ $1 == *.* ]] && fraction=${1#*.}
  fraction="${fraction}000000"
  echo $((10#${whole:-0} * 1000000 + 10#${fraction:0:6}))
}

# Runs "$@" until it succeeds, every 0.1 s, for at most $1 seconds; it runs at
# least once, and once more at the end of the time.
wait_until() {
  local deadline
  deadline=$(($(now_us) + $(seconds_us "$1")))
  shift
  until "$@"; do
    [ "$(now_us)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# The id of the first window whose name is exactly $1, or nothing.
window_named() { xdotool search --name "^$1\$" 2>/dev/null | head -n 1; }

program_ended() { ! kill -0 "$pid" 2>/dev/null; }

# Whether the overlay is there (sets window) or the program has ended.
overlay_or_end() {
  window=$(window_named "$title")
  [ -n "$window" ] || program_ended
}

# Starts the program "$@" (corvane.exe and its arguments) and waits, for at
# most $window_limit seconds, for its overlay; sets pid and window. When no
# overlay shows, fails, with the program ended and code set; ended_itself
# tells whether it had ended before the time ran out.
launch_program() {
  wine "$@" &
  pid=$!
  started_pids+=("$pid")
  window=""
  wait_until "$window_limit" overlay_or_end
  [ -n "$window" ] && return 0
  ended_itself=0
  program_ended && ended_itself=1
  end_program
  return 1
}

# Takes a screenshot into $1 and tells whether anything on it is drawn: the
# overlay's black is transparent, so whatever is not black is the interface.
shot_drawn() {
  import -window root "$1" 2>/dev/null &&
    [ "$(convert "$1" -format '%[fx:maxima>0]' info: 2>/dev/null)" = 1 ]
}
drawn_or_end() { shot_drawn "$1" || program_ended; }

# Waits, for at most $2 seconds ($first_frame_limit by default), for the
# program's first drawn frame, the last screenshot in $1. Fails when nothing
# was drawn in time or the program ended first.
wait_first_frame() {
  wait_until "${2:-$first_frame_limit}" drawn_or_end "$1" && ! program_ended
}

# Ends the program by its id if it still runs; sets code to its exit code.
end_program() {
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  code=$?
}
