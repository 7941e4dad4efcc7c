#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# End to end: on a system without d3dx9_43.dll (a stock Windows lacks it; here
# Wine's copy is disabled for the run) the program still starts, draws its
# main window, says in the debugger output why it has no logo, and ends with
# Escape and exit code 0.
# Runs inside scripts/wine/xvfb-run.sh (DISPLAY and WINEPREFIX are set).
# usage: without_d3dx.sh <corvane.exe> <output-folder> <corvane_exit_watch.exe>
set -u
exe=$1 out=$2 exit_watch=$3
mkdir -p "$out"
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# The program's log holds what it writes with OutputDebugString.
if WINEDLLOVERRIDES="$WINEDLLOVERRIDES;d3dx9_43=d" start_program without-d3dx; then
  main_window_settled main-window
  focus "$window"
  xdotool key Escape
  wait_program without-d3dx
  [ "$code" -eq 0 ] || fail "Escape ended the program with exit code $code"
  grep -qF "Corvane Optimizer: Loading d3dx9_43.dll for the logo failed (HRESULT 0x8007007E)" \
    "$out/program-without-d3dx.log" || fail "the debugger output does not say that d3dx9_43.dll is missing"
fi

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
