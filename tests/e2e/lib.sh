# Helpers of the end-to-end scripts, sourced by them. They run inside
# scripts/wine/xvfb-run.sh (DISPLAY and WINEPREFIX are set) and need $exe and $out.
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine/program.sh"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Starts the program, its output in a log named after $1, and waits (bounded)
# for its overlay; sets pid and window.
start_program() {
  launch_program "$exe" >"$out/program-$1.log" 2>&1 && return 0
  fail "no window titled \"$title\" ($1)"
  return 1
}

# Waits (bounded) for the program to end; sets code. Ends it by id if it hangs.
wait_program() {
  wait_until 150 program_ended || fail "the program did not end ($1)"
  end_program
}

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Gives the X input focus to a window and waits (bounded) until it has it.
focus() {
  xdotool windowfocus "$1" 2>/dev/null
  wait_until 30 has_focus "$1" || fail "window $1 did not get the focus"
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
is_black() { [ "$(pixels "$1" "$2,$3")" = "0,0,0" ]; }

# Takes a screenshot into $1 and tells whether the pixel ($2, $3) is drawn.
shot_drawn_at() { import -window root "$1" && ! is_black "$1" "$2" "$3"; }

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

# Takes a screenshot into $1 and tells whether it shows the main window at
# ($2, $3) and nothing else: every pixel outside its rectangle is black.
# (The first frame also draws the window's shadow, so callers wait for this.)
shot_shows_only_main_window_at() {
  local x=$2 y=$3
  import -window root "$1" && main_window_at "$1" "$x" "$y" &&
    [ "$(convert "$1" -fill black -draw "rectangle $x,$y $((x + 919)),$((y + 579))" -format "%[fx:maxima]" info:)" = "0" ]
}
