# shellcheck shell=bash source-path=SCRIPTDIR
# Helpers of the end-to-end scripts, sourced by them. They run inside
# scripts/wine/xvfb-run.sh (DISPLAY and WINEPREFIX are set) and need $exe and
# $out; starting the program also needs $exit_watch (corvane_exit_watch.exe).
# Every wait is for something seen (a window, the focus, a picture, a process
# gone), bounded generously: Wine on a busy machine is many times slower.
# shellcheck source=../../scripts/wine/program.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine/program.sh"
failures=0
# Seconds the program may take to react to an input and draw the result, to
# end, or the X server to move the focus.
react_limit=60
# A picture has settled when it has stayed the same this long.
settle_us=1000000

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# What the program's log $1 says about why it did not come up, to end a FAIL
# line with: its own "... failed" lines and Wine's errors, each once (at most
# 20), one a line; or, when it names neither, where the log is.
why_from_log() {
  local -a said
  mapfile -t said < <({ grep -o 'Corvane Optimizer: [^"]* failed[^"\\]*' "$1"; grep ':err:' "$1"; } 2>/dev/null |
                        awk '!seen[$0]++' | head -n 20)
  if [ "${#said[@]}" -gt 0 ]; then
    printf '; its log %s says:' "$1"
    printf '\n    %s' "${said[@]}"
  else
    printf '; its log %s names no failure' "$1"
  fi
}

# Starts the program, its output in a log named after $1, and waits (bounded)
# for its overlay; sets pid and window. Then has its exit code watched from
# the Windows side: Wine kills a process that is slow to unload after it has
# ended, as on a loaded machine, and the shell then sees SIGKILL instead.
# The log holds Wine's errors and what the program writes with
# OutputDebugString (Wine's seh channel), which a failure to start quotes;
# the rest of Wine's output stays off.
# shellcheck disable=SC2154  # $exe, $out and $exit_watch come from the script that sources this
start_program() {
  program_log=$out/program-$1.log
  if ! WINEDEBUG="$WINEDEBUG,err+all,warn+seh" launch_program "$exe" >"$program_log" 2>&1; then
    if [ "$ended_itself" -eq 1 ]; then
      fail "the program ended with exit code $code before its window titled \"$title\" appeared ($1)$(why_from_log "$program_log")"
    else
      fail "no window titled \"$title\" within $window_limit s ($1)$(why_from_log "$program_log")"
    fi
    return 1
  fi
  # Emptied here: the background job's own redirection may come late, after
  # a look at a log left by an earlier run.
  watch_log=$out/exit-$1.txt
  : >"$watch_log"
  wine "$exit_watch" "$(basename "$exe")" >>"$watch_log" 2>&1 &
  watcher=$!
  started_pids+=("$watcher")
  if ! wait_until "$window_limit" watcher_said; then
    fail "the exit code watcher said nothing within $window_limit s ($1)"
  elif ! grep -q '^watching ' "$watch_log"; then
    fail "the exit code watcher did not find the program ($1): $(cat "$watch_log")"
  fi
}
# Whether the watcher has said whether it watches, and whether it has written
# the exit code. (Its log can also hold Wine's debug output.)
watcher_said() { grep -qE '^(watching|error:) ' "$watch_log" 2>/dev/null; }
watcher_reported() { grep -q '^exit code [0-9]' "$watch_log"; }

# Waits (bounded) for the first drawn frame, then for the picture to settle
# as the main window at (60, 60) and nothing else, into $out/$1.png.
main_window_settled() {
  wait_first_frame "$out/$1.png" ||
    { fail "the main window was not drawn within $first_frame_limit s ($1)$(why_from_log "$program_log")"; return 1; }
  settle "$1" only_main_window_at 60 60 || fail "the screen did not settle as the 920x580 main window at (60, 60) on black ($1)"
}

# Waits (bounded) for the program to end; sets code to its exit code as the
# watcher saw it. Ends it by id if it hangs.
wait_program() {
  wait_until "$react_limit" program_ended || fail "the program did not end within $react_limit s ($1)"
  end_program
  if wait_until "$react_limit" watcher_reported; then
    code=$(sed -n 's/^exit code \([0-9]*\).*/\1/p' "$watch_log")
  else
    fail "the exit code watcher reported no exit code within $react_limit s ($1): $(cat "$watch_log")"
  fi
  kill -9 "$watcher" 2>/dev/null
  wait "$watcher" 2>/dev/null
}

# Moves the mouse to ($1, $2) and presses the left button there (press_at) or
# clicks it (click_at), after a middle click at the same point, a button
# nothing in the program uses. The library gives each of the two presses a
# frame of its own, so the left one comes after a frame run with the mouse
# there, however slow the frames: the kit's checks for a click outside a
# panel or list read the hover as last drawn.
press_at() { xdotool mousemove "$1" "$2" click 2 mousedown 1; }
click_at() { xdotool mousemove "$1" "$2" click 2 click 1; }

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Gives the X input focus to a window and waits (bounded) until it has it.
focus() {
  xdotool windowfocus "$1" 2>/dev/null
  wait_until "$react_limit" has_focus "$1" || fail "window $1 did not get the focus"
}

# "r,g,b" (0..255) of each pixel "x,y" given after screenshot $1, one a line.
pixels() {
  local shot=$1 format="" p
  shift
  for p in "$@"; do
    format+="%[fx:int(255*p{$p}.r)],%[fx:int(255*p{$p}.g)],%[fx:int(255*p{$p}.b)]\n"
  done
  convert "$shot" -format "$format" info:
}
# Whether the pixel ($2, $3) of screenshot $1 has the colour $4 ("r,g,b").
pixel_is() { [ "$(pixels "$1" "$2,$3")" = "$4" ]; }
# Whether the areas "WxH+X+Y" ($3) of screenshots $1 and $2 differ.
area_differs() { [ "$(compare -metric AE -crop "$3" "$1" "$2" null: 2>&1)" != "0" ]; }

# Takes screenshots into $out/$1.png until the picture has stayed the same for
# a while and, when a test follows, the test passes on it: "${@:2}" run with
# the screenshot's path put first. Bounded by $react_limit seconds; fails when
# the last screenshot does not pass or the picture never settled.
settle() {
  local shot="$out/$1.png" next="$out/$1.next.png" deadline taken seen last="" since=0 steady=0
  shift
  deadline=$(($(now_us) + react_limit * 1000000))
  while :; do
    taken=$(now_us)
    if import -window root "$next" 2>/dev/null; then
      seen=$(convert "$next" -format '%#' info: 2>/dev/null)
      mv -f "$next" "$shot"
      if [ "$seen" != "$last" ]; then
        last=$seen since=$taken steady=0
      elif [ $((taken - since)) -ge "$settle_us" ]; then
        steady=1
        { [ $# -eq 0 ] || "$1" "$shot" "${@:2}"; } && return 0
      fi
    fi
    [ "$taken" -lt "$deadline" ] || break
    sleep 0.1
  done
  [ "$steady" -eq 1 ] || echo "note: the picture kept changing for $react_limit s ($shot)"
  return 1
}

# Whether screenshot $1 shows the main window's 920 x 580 rectangle with its
# top-left corner at ($2, $3): drawn just inside each edge, black just outside.
main_window_at() {
  local x=$2 y=$3 i
  local mx=$((x + 460)) my=$((y + 290)) r=$((x + 919)) b=$((y + 579))
  local -a seen
  mapfile -t seen < <(pixels "$1" "$x,$my" "$mx,$y" "$r,$my" "$mx,$b" \
                             "$((x - 1)),$my" "$mx,$((y - 1))" "$((r + 1)),$my" "$mx,$((b + 1))")
  [ "${#seen[@]}" -eq 8 ] || return 1
  for i in 0 1 2 3; do [ "${seen[$i]}" != "0,0,0" ] || return 1; done
  for i in 4 5 6 7; do [ "${seen[$i]}" = "0,0,0" ] || return 1; done
}

# Whether screenshot $1 shows the main window at ($2, $3) and nothing else:
# every pixel outside its rectangle is black. (The first frames also draw the
# window's shadow, so callers wait for this.)
only_main_window_at() {
  local x=$2 y=$3
  main_window_at "$1" "$x" "$y" &&
    [ "$(convert "$1" -fill black -draw "rectangle $x,$y $((x + 919)),$((y + 579))" -format "%[fx:maxima]" info:)" = "0" ]
}
