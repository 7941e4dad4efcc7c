#!/usr/bin/env bash
# End to end: starts the program under Wine, finds its overlay by title,
# checks what is on screen, and ends it with Escape and with Alt+F4.
# Runs inside tests/wine/xvfb-run.sh (DISPLAY and WINEPREFIX are set).
# usage: startup_and_quit.sh <corvane.exe> <output-folder>
set -u
exe=$1 out=$2
mkdir -p "$out"
title="Corvane Optimizer v1.0"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Starts the program and waits (bounded) for its overlay; sets pid and window.
start_program() {
  wine "$exe" >"$out/program-$1.log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 1 300); do
    window=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] || { fail "no window titled \"$title\" ($1)"; return 1; }
}

# Waits (bounded) for the program to end; sets code. Ends it by id if it hangs.
wait_program() {
  for _ in $(seq 1 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "the program did not end ($1)"
    kill -9 "$pid" 2>/dev/null
  fi
  wait "$pid"
  code=$?
}

# "r,g,b" of one pixel, 0..255.
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
is_black() { [ "$(pixel "$1" "$2" "$3")" = "0,0,0" ]; }

# Mean brightness (0..1) of a region WxH+X+Y of a screenshot.
mean() { convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:mean]" info:; }

# Screenshots until the first frames have been drawn.
settle() {
  for _ in $(seq 1 50); do
    import -window root "$1"
    ! is_black "$1" 300 300 && break
    sleep 0.1
  done
}

# 1. Start, look, quit with Escape.
if start_program escape; then
  shot="$out/main-window.png"
  settle "$shot"
  is_black "$shot" 300 300 && fail "the main window was not drawn"
  is_black "$shot" 60 300 && fail "the main window's left edge is not at x 60"
  is_black "$shot" 300 60 && fail "the main window's top edge is not at y 60"
  is_black "$shot" 979 300 && fail "the main window is narrower than 920"
  is_black "$shot" 300 639 && fail "the main window is shorter than 580"
  is_black "$shot" 59 300 || fail "left of the main window is not black"
  is_black "$shot" 980 300 || fail "right of the main window is not black"
  is_black "$shot" 300 640 || fail "below the main window is not black"
  [ "$(mean "$shot" 200x100+1050+650)" = "0" ] || fail "the overlay outside the main window is not black"
  xdotool key Escape
  wait_program escape
  [ "$code" -eq 0 ] || fail "Escape ended the program with exit code $code"
fi

# 2. Alt+F4 on the focused overlay closes it like any window.
if start_program altf4; then
  settle "$out/before-alt-f4.png"
  xdotool windowfocus "$window" 2>/dev/null
  xdotool key alt+F4
  wait_program altf4
  [ "$code" -eq 0 ] || fail "Alt+F4 ended the program with exit code $code"
fi

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
