# Starting the program under Wine on $DISPLAY, watching its overlay and ending
# it by its process id. Sourced by show.sh and the end-to-end tests.
title="Corvane Optimizer v1.0"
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

# Runs "$@" until it succeeds, every 0.1 s, for at most $1 tenths of a second.
wait_until() {
  local tenths=$1
  shift
  for _ in $(seq 1 "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# The id of the first window whose name is exactly $1, or nothing.
window_named() { xdotool search --name "^$1\$" 2>/dev/null | head -n 1; }

# Starts the program "$@" (corvane.exe and its arguments) and waits, bounded,
# for its overlay; sets pid and window. When no overlay shows, ends the
# program and fails.
launch_program() {
  wine "$@" &
  pid=$!
  started_pids+=("$pid")
  window=""
  for _ in $(seq 1 300); do
    window=$(window_named "$title")
    [ -n "$window" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  end_program
  return 1
}

program_ended() { ! kill -0 "$pid" 2>/dev/null; }

# Ends the program by its id if it still runs; sets code to its exit code.
end_program() {
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  code=$?
}
