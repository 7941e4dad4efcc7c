#!/usr/bin/env bash
# scripts/wine/xvfb-run.sh interrupted while it waits for its display (a
# Ctrl+C, or a TERM from whatever runs it) ends the display it started.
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

# Runs "$@" every 0.05 s until it succeeds, for at most 60 s.
within_a_minute() {
  local tries=1200
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.05
  done
}
gone() { ! kill -0 "$1" 2>/dev/null; }

# Each run is a job of its own process group, as a command at a terminal is,
# so that a Ctrl+C can be sent to the group.
set -m
for signal in INT TERM; do
  pid_file=$work/standin-$signal.pid
  STANDIN_PID=$pid_file PATH="$work/bin:$PATH" "$xvfb_run" "$work/prefix" 60 true &
  script=$!
  disown "$script"  # reaped by the shell all the same; no job report
  if ! within_a_minute test -s "$pid_file"; then
    fail "the stand-in display was not started within 60 s ($signal)"
    kill -KILL -- -"$script" 2>/dev/null
    continue
  fi
  standin=$(cat "$pid_file")
  kill -"$signal" -- -"$script"
  within_a_minute gone "$script" || fail "xvfb-run.sh did not end within 60 s of SIG$signal"
  if ! within_a_minute gone "$standin"; then
    fail "SIG$signal during the wait for the display left the display (process $standin) running"
    kill -KILL "$standin" 2>/dev/null
  fi
done

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
