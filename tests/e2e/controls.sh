#!/usr/bin/env bash
# End to end: the controls of the search results in the real window. The
# "Animation Speed" slider dragged to both ends, the "Menu Scale" dropdown
# set to "2x" (its preview changes, the window does not), and the "Accent
# Color" editor: its hue bar, then HEX mode and a typed colour.
# Runs inside scripts/wine/xvfb-run.sh (DISPLAY and WINEPREFIX are set).
# usage: controls.sh <corvane.exe> <output-folder>
set -u
exe=$1 out=$2
mkdir -p "$out"
. "$(dirname "$0")/lib.sh"

shot() { import -window root "$out/$1.png"; }
pixel_is() { [ "$(pixels "$1" "$2,$3")" = "$4" ]; }
area_differs() { [ "$(compare -metric AE -crop "$3" "$1" "$2" null: 2>&1)" != "0" ]; }
# Whether a pixel of the area "WxH+X+Y" of screenshot $1 passes the fx test
# $3 (r, g, b in 0..1). The swatch is a thin glyph: its pixels are the colour
# at up to 80 % over the panel.
any_pixel() { [ "$(convert "$1" -crop "$2" +repage -fx "$3" -format "%[fx:maxima]" info:)" = "1" ]; }
accent_like="r<0.1 && g>0.3 && g<0.6 && b>0.6"   # 0, 122, 255
red_like="r>0.6 && g<0.1 && b<0.1"

click_at() {
  xdotool mousemove "$1" "$2" sleep 0.1 click 1 sleep 0.1
  sleep 1
}
# Presses at ($1, $2), moves to ($3, $2) in steps and lets go there.
drag_to() {
  xdotool mousemove "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1
  local x step=$(( ($3 - $1) / 6 ))
  for i in 1 2 3 4 5 6; do
    x=$(($1 + step * i))
    xdotool mousemove "$x" "$2" sleep 0.05
  done
  xdotool mousemove "$3" "$2" sleep 0.1 mouseup 1
  sleep 1
}
# A new query: the field's text selected and replaced.
search() {
  click_at 200 90
  xdotool key ctrl+a
  xdotool type --delay 50 "$1"
  sleep 1
}

# The search panel's first row starts at (150, 135) and is 370 wide.
white="255,255,255"
slider_value="100x16+420+132"   # the value text, right-aligned above the track
if start_program controls; then
  wait_until 50 shot_drawn_at "$out/settled.png" 300 300 || fail "the main window was not drawn"
  wait_until 30 shot_shows_only_main_window_at "$out/settled.png" 60 60 || fail "the main window did not settle at (60, 60)"
  focus "$window"

  # "Animation Speed": 1.0x of 0.1..2.0, its track (y 151..160) under the row.
  # The knob (radius 5) rests at 150 + 4.5 at the left end, 520 - 4.5 at the right.
  search "animation speed"
  shot slider
  pixel_is "$out/slider.png" 326 155 "$white" || fail "the knob does not stand at 1.0x"
  drag_to 326 155 100
  shot slider-left
  pixel_is "$out/slider-left.png" 155 155 "$white" || fail "the knob did not follow to the left end"
  pixel_is "$out/slider-left.png" 326 155 "$white" && fail "the knob stayed at 1.0x"
  area_differs "$out/slider.png" "$out/slider-left.png" "$slider_value" || fail "the value text did not change at the left end"
  drag_to 155 155 700
  shot slider-right
  pixel_is "$out/slider-right.png" 515 155 "$white" || fail "the knob did not follow to the right end"
  area_differs "$out/slider-left.png" "$out/slider-right.png" "$slider_value" || fail "the value text did not change at the right end"
  area_differs "$out/slider.png" "$out/slider-right.png" "$slider_value" || fail "the value text shows 1.0x at the right end"

  # "Menu Scale": the frame is the row's lower 30 pixels (y 153..183); the
  # list opens 10 below it, 30 pixels a row: "2x" is the fourth (y 283..313).
  search "menu scale"
  shot dropdown
  click_at 300 168
  shot dropdown-open
  area_differs "$out/dropdown.png" "$out/dropdown-open.png" "370x130+150+190" || fail "the dropdown's list did not open"
  click_at 300 298
  shot dropdown-chosen
  area_differs "$out/dropdown.png" "$out/dropdown-chosen.png" "300x30+150+153" || fail "the preview did not change to 2x"
  click_at 400 350  # in the panel, off the list: the list closes
  shot dropdown-closed
  main_window_at "$out/dropdown-closed.png" 60 60 || fail "choosing 2x changed the main window"
  area_differs "$out/dropdown.png" "$out/dropdown-closed.png" "60x520+60+120" && fail "choosing 2x changed the section tabs"

  # "Accent Color": the swatch sits in the row of "Custom Accent Color", in
  # the cell 465..480 left of that switch's track; the editor opens under it
  # at (362, 160): the square at (372, 205) 200 x 200, the hue bar at
  # (372, 427) 140 x 8, the fields and the mode button in the row at y 459.
  search "accent color"
  shot accent
  accent_swatch="15x15+465+135"
  any_pixel "$out/accent.png" "$accent_swatch" "$accent_like" || fail "no swatch in the accent colour"
  click_at 472 142
  shot editor
  area_differs "$out/accent.png" "$out/editor.png" "200x200+372+205" || fail "the colour editor did not open"
  click_at 442 431  # the hue bar's middle: cyan
  shot hue
  area_differs "$out/editor.png" "$out/hue.png" "200x200+372+205" || fail "the square did not change with the hue"
  area_differs "$out/editor.png" "$out/hue.png" "$accent_swatch" || fail "the swatch did not change with the hue"
  any_pixel "$out/hue.png" "$accent_swatch" "$accent_like" && fail "the swatch still shows the accent"

  click_at 542 474  # RGB -> HEX
  shot hex
  area_differs "$out/hue.png" "$out/hex.png" "200x30+372+459" || fail "the fields row did not switch to HEX"
  click_at 420 474
  xdotool key ctrl+a
  xdotool type --delay 50 ff0000
  xdotool key Return
  sleep 1
  shot typed
  any_pixel "$out/typed.png" "$accent_swatch" "$red_like" || fail "the typed colour ff0000 is not the swatch's"
  any_pixel "$out/hex.png" "$accent_swatch" "$red_like" && fail "the swatch was red before ff0000 was typed"

  # A click outside the editor and the panel closes both.
  click_at 800 560
  shot closed
  area_differs "$out/typed.png" "$out/closed.png" "200x200+372+205" || fail "a click outside did not close the editor"

  xdotool key Escape
  wait_program controls
  [ "$code" -eq 0 ] || fail "Escape ended the program with exit code $code"
fi

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
