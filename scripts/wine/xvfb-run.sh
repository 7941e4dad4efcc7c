#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Runs a command on a private Xvfb display with a given Wine prefix, then ends
# the display and the prefix's wineserver by their ids.
# usage: xvfb-run.sh <wine-prefix> <timeout-seconds> <command> [args...]
set -u
prefix=$1 limit=$2
shift 2

# shellcheck source=env.sh
. "$(dirname "$0")/env.sh"

# Set before anything is started, so that an interrupt at any point, the
# wait for the display included, leaves nothing running; the wineserver is
# ended too once a command has run on it.
xvfb_pid="" fdfile="" command_started=0
# shellcheck disable=SC2317  # run by the trap
cleanup() {
  [ "$command_started" -eq 1 ] && wineserver -k >/dev/null 2>&1
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  [ -z "$fdfile" ] || rm -f "$fdfile"
}
trap cleanup EXIT
# Untrapped, an interrupt that finds the wait's sleep ending normally would
# be ignored: bash, waiting on a command, ends on SIGINT only if the command
# was killed by it too, and otherwise takes it for handled. Trapped, it
# always ends the script.
trap 'exit 130' INT

fdfile=$(mktemp)
exec {fd}<>"$fdfile"
# In a session of its own, so that a Ctrl+C leaves it to the cleanup above,
# after the programs on it.
setsid Xvfb -displayfd "$fd" -screen 0 1280x800x24 -br -nolisten tcp +extension GLX >/dev/null 2>&1 &
xvfb_pid=$!
# It writes its display number once it is ready: quickly, but a busy
# machine can take many seconds.
until [ -s "$fdfile" ] || [ "$SECONDS" -ge 60 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; do
  sleep 0.05
done
display=$(head -n 1 "$fdfile")
exec {fd}>&-
if [ -z "$display" ]; then
  echo "xvfb-run: Xvfb did not start within 60 s" >&2
  exit 1
fi
export DISPLAY=":$display"

# timeout gives the command a process group of its own, out of reach of the
# terminal's Ctrl+C; run it in the background and pass an interrupt on.
command_started=1
timeout --kill-after=5 "$limit" "$@" &
command_pid=$!
trap 'kill -TERM "$command_pid" 2>/dev/null' INT TERM
while :; do
  wait "$command_pid"
  code=$?
  kill -0 "$command_pid" 2>/dev/null || break
done
exit "$code"
