#!/usr/bin/env bash
# scripts/wine/xvfb-run.sh interrupted while it waits for its display (a
# Ctrl+C, or an INT or TERM from whatever runs it) ends within seconds, and
# ends the display it started.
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
waiting_for_child() {
  local wchan=
  read -r wchan 2>/dev/null <"/proc/$1/wchan"
  [ "$wchan" = do_wait ]
}

# Well under the script's own 60 s wait for the display, which a script
# deaf to the signal would sit out before cleaning up as if it had ended;
# still many times what the kill and wait take on a loaded machine. The
# display is to be ended before the script ends, so it gets no longer.
ending_limit=20

# Each run is a job of its own process group, as a command at a terminal is,
# so that a Ctrl+C can be sent to the group. Run as a background job of a
# shell that ignores SIGINT (ctest started with &, say), the script would
# inherit the ignored SIGINT and could not even trap it, so it starts with
# the default handling a command at a terminal has.
set -m
# A Ctrl+C reaches the whole group, the sleep the script waits on included;
# a signal from another program may reach the script alone, whose sleep then
# ends normally, which bash takes for the sleep having handled a SIGINT and
# carries on unless the script traps it.
for case in "INT group" "TERM group" "INT script" "TERM script"; do
  read -r signal target <<<"$case"
  to="to its process group"
  [ "$target" = group ] || to="to the script alone"
  pid_file=$work/standin-$signal-$target.pid
  STANDIN_PID=$pid_file PATH="$work/bin:$PATH" \
    env --default-signal=INT,TERM "$xvfb_run" "$work/prefix" 60 true &
  script=$!
  disown "$script"  # reaped by the shell all the same; no job report
  if ! within 60 test -s "$pid_file"; then
    fail "the stand-in display was not started within 60 s (SIG$signal $to)"
    kill -KILL -- -"$script" 2>/dev/null
    continue
  fi
  standin=$(cat "$pid_file")
  if [ "$target" = group ]; then
    kill -"$signal" -- -"$script"
  else
    # Sent while it waits for one of its sleeps to end, as such a signal
    # nearly always is.
    within 5 waiting_for_child "$script"
    kill -"$signal" "$script"
  fi
  if ! within "$ending_limit" gone "$script"; then
    fail "xvfb-run.sh did not end within $ending_limit s of SIG$signal $to"
    kill -KILL -- -"$script" "$standin" 2>/dev/null
    continue
  fi
  if ! within "$ending_limit" gone "$standin"; then
    fail "SIG$signal $to during the wait for the display left the display (process $standin) running"
    kill -KILL "$standin" 2>/dev/null
  fi
done

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
