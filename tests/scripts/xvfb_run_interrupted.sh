#!/usr/bin/env bash
# scripts/wine/xvfb-run.sh interrupted while it waits for its display (a
# Ctrl+C, or a TERM from whatever runs it) ends within seconds, and ends the
# display it started.
# The display is a stand-in that records its process id and never gets
# ready, so the script is sure to be caught waiting.
set -u
xvfb_run=$(cd "$(dirname "$0")/../.." && pwd)/scripts/wine/xvfb-run.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir "$work/bin"
cat >"$work/bin/Xvfb" <<'STANDIN'
#!/bin/sh
echo $$ >"$STANDIN_PID.new" && mv "$STANDIN_PID.new" "$STANDIN_PID"
exec sleep 600
STANDIN
chmod +x "$work/bin/Xvfb"

# Runs "$@" every 0.05 s until it succeeds, for at most $1 seconds.
within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
gone() { ! kill -0 "$1" 2>/dev/null; }

# Well under the script's own 60 s wait for the display, which a script
# deaf to the signal would sit out before cleaning up as if it had ended;
# still many times what the kill and wait take on a loaded machine.
ending_limit=20

# Each run is a job of its own process group, as a command at a terminal is,
# so that a Ctrl+C can be sent to the group. Run as a background job of a
# shell that ignores SIGINT (ctest started with &, say), the script would
# inherit the ignored SIGINT and could not even trap it, so it starts with
# the default handling a command at a terminal has.
set -m
for signal in INT TERM; do
  pid_file=$work/standin-$signal.pid
  STANDIN_PID=$pid_file PATH="$work/bin:$PATH" \
    env --default-signal=INT,TERM "$xvfb_run" "$work/prefix" 60 true &
  script=$!
  disown "$script"  # reaped by the shell all the same; no job report
  if ! within 60 test -s "$pid_file"; then
    fail "the stand-in display was not started within 60 s ($signal)"
    kill -KILL -- -"$script" 2>/dev/null
    continue
  fi
  standin=$(cat "$pid_file")
  kill -"$signal" -- -"$script"
  if ! within "$ending_limit" gone "$script"; then
    fail "xvfb-run.sh did not end within $ending_limit s of SIG$signal"
  fi
  if ! within 60 gone "$standin"; then
    fail "SIG$signal during the wait for the display left the display (process $standin) running"
    kill -KILL "$standin" 2>/dev/null
  fi
done

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
