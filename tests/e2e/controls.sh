#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# End to end: the controls of the search results in the real window. On the
# "Optimize" section, whose tree groups lie under the search panel, a result
# clicked over a group header leaves the tree as it was. A long list
# scrolled down with the wheel, then a new query typed over it with the
# mouse on the field: its rows show in the panel. The "Animation
# Speed" slider dragged to both ends, the "Menu Scale" dropdown set to "2x"
# (its preview changes, the window does not), and the "Accent Color"
# editor: its hue bar, then HEX mode and a typed colour, then its picker used
# on the logo, after which one click on the search field edits it; then
# the picker used on the search field, and keys pressed in the field's edit
# beside the open editor reach the field; last, Tab then Space over the
# editor's square, which leaves the colour.
# Runs inside scripts/wine/xvfb-run.sh (DISPLAY and WINEPREFIX are set).
# usage: controls.sh <corvane.exe> <output-folder> <corvane_exit_watch.exe>
set -u
exe=$1 out=$2 exit_watch=$3
mkdir -p "$out"
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# Whether a pixel of the area "WxH+X+Y" of screenshot $1 passes the fx test
# $3 (r, g, b in 0..1). The swatch is a thin glyph: its pixels are the colour
# at up to 80 % over the panel.
any_pixel() { [ "$(convert "$1" -crop "$2" +repage -fx "$3" -format "%[fx:maxima]" info:)" = "1" ]; }
accent_like="r<0.1 && g>0.3 && g<0.6 && b>0.6"   # 0, 122, 255
red_like="r>0.6 && g<0.1 && b<0.1"

# The mouse stays on the interface throughout, so the overlay is solid
# wherever the clicks press.
# Presses at ($1, $2), moves to ($3, $2) in steps and lets go there.
drag_to() {
  press_at "$1" "$2"
  sleep 0.1
  local i x step=$((($3 - $1) / 6))
  for i in 1 2 3 4 5 6; do
    x=$(($1 + step * i))
    xdotool mousemove "$x" "$2" sleep 0.05
  done
  xdotool mousemove "$3" "$2" sleep 0.1 mouseup 1
}
# A new query: the field's text selected and replaced.
search() {
  click_at 200 90
  xdotool key ctrl+a
  xdotool type --delay 50 "$1"
}

# The search panel's first row starts at (150, 135) and is 370 wide.
white="255,255,255"
slider_value="100x16+420+132"   # the value text, right-aligned above the track
results="370x120+150+130"       # the panel's first rows
accent_swatch="15x15+465+135"
square="200x200+372+205"
tree="200x520+120+120"            # the sub-page tree, below the search field
breadcrumb="600x50+330+65"        # dimmed while the overlay shows
second_track="25x15+495+165"      # the second result's switch
picker="40x20+527+420"            # the editor's picker button
fields_row="200x30+372+459"       # the editor's fields

# What each step waits for (on the screenshot $1), before its checks say
# which part is missing.
knob_at() { pixel_is "$1" "$2" 155 "$white"; }
slider_left() { knob_at "$1" 155 && area_differs "$out/slider.png" "$1" "$slider_value"; }
slider_right() { knob_at "$1" 515 && area_differs "$out/slider-left.png" "$1" "$slider_value"; }
new_results() { area_differs "$2" "$1" "$results"; }
list_open() { area_differs "$out/dropdown.png" "$1" "370x130+150+190"; }
preview_changed() { area_differs "$out/dropdown.png" "$1" "300x30+150+153"; }
accent_swatch_shown() { any_pixel "$1" "$accent_swatch" "$accent_like"; }
editor_open() { area_differs "$out/accent.png" "$1" "$square"; }
hue_changed() {
  area_differs "$out/editor.png" "$1" "$square" && area_differs "$out/editor.png" "$1" "$accent_swatch" &&
    ! any_pixel "$1" "$accent_swatch" "$accent_like"
}
hex_fields() { area_differs "$out/hue.png" "$1" "$fields_row"; }
red_swatch() { any_pixel "$1" "$accent_swatch" "$red_like"; }
editor_closed() { area_differs "$out/typed.png" "$1" "$square"; }
optimize_shown() { area_differs "$out/settled.png" "$1" "$tree"; }
second_flipped() { area_differs "$out/tips.png" "$1" "$second_track"; }
undimmed() { ! area_differs "$out/optimize.png" "$1" "$breadcrumb"; }
editor_reopened() { area_differs "$out/closed.png" "$1" "$square"; }
picker_armed() { any_pixel "$1" "$picker" "$accent_like"; }
menu_scale_listed() { ! area_differs "$out/dropdown-closed.png" "$1" "$results"; }
keys_editor_open() { area_differs "$out/keys.png" "$1" "$square"; }
# No row and no editor over the panel's first rows: one colour.
results_empty() { [ "$(convert "$1" -crop "$results" +repage -format %k info:)" = "1" ]; }
results_shown() { ! results_empty "$1"; }
marker_moved() { area_differs "$out/editor-keys.png" "$1" "$square"; }
rgb_fields() { area_differs "$out/square-clicked.png" "$1" "$fields_row"; }

if start_program controls; then
  main_window_settled settled
  focus "$window"

  # "Optimize": the headers of its closed groups (System, Performance,
  # Gaming) lie under the search panel, System's at y 160..170. The second
  # result for "n" ("Disable Windows Tips", y 165..180) lies over it: the
  # click flips the switch, and the tree is as it was when the overlay closes.
  click_at 90 200
  settle optimize optimize_shown || fail "the \"Optimize\" section did not show"
  search "n"
  settle tips new_results "$out/optimize.png" || fail "no results for \"n\""
  click_at 200 168
  settle tips-flipped second_flipped || fail "the second result's switch did not flip"
  click_at 800 560
  settle tips-closed undimmed || fail "a click outside did not close the overlay"
  area_differs "$out/optimize.png" "$out/tips-closed.png" "$tree" &&
    fail "the result click also toggled the tree group under it"

  # "a" lists nearly every setting; ten wheel notches over the panel take
  # its view far down. "mouse" typed over it, the mouse left on the field,
  # lists two rows, which show from the panel's top.
  search "a"
  settle long-list new_results "$out/tips-closed.png" || fail "no results for \"a\""
  xdotool mousemove 330 250 click --repeat 10 --delay 30 5
  settle long-list-scrolled new_results "$out/long-list.png" || fail "the wheel did not scroll the results for \"a\""
  search "mouse"
  settle typed-over results_shown || fail "the rows of \"mouse\" typed over the scrolled list of \"a\" did not show"

  # "Animation Speed": 1.0x of 0.1..2.0, its track (y 151..160) under the row.
  # The knob (radius 5) rests at 150 + 4.5 at the left end, 520 - 4.5 at the
  # right. The drags go past the ends.
  search "animation speed"
  settle slider knob_at 326 || fail "the knob does not stand at 1.0x"
  drag_to 326 155 100
  if ! settle slider-left slider_left; then
    knob_at "$out/slider-left.png" 155 || fail "the knob did not follow to the left end"
    area_differs "$out/slider.png" "$out/slider-left.png" "$slider_value" || fail "the value text did not change at the left end"
  fi
  knob_at "$out/slider-left.png" 326 && fail "the knob stayed at 1.0x"
  drag_to 155 155 700
  if ! settle slider-right slider_right; then
    knob_at "$out/slider-right.png" 515 || fail "the knob did not follow to the right end"
    area_differs "$out/slider-left.png" "$out/slider-right.png" "$slider_value" || fail "the value text did not change at the right end"
  fi
  area_differs "$out/slider.png" "$out/slider-right.png" "$slider_value" || fail "the value text shows 1.0x at the right end"

  # "Menu Scale": the frame is the row's lower 30 pixels (y 153..183); the
  # list opens 10 below it, 30 pixels a row: "2x" is the fourth (y 283..313).
  search "menu scale"
  settle dropdown new_results "$out/slider-right.png" || fail "the results did not change to \"menu scale\""
  click_at 300 168
  settle dropdown-open list_open || fail "the dropdown's list did not open"
  click_at 300 298
  settle dropdown-chosen preview_changed || fail "the preview did not change to 2x"
  click_at 400 350  # in the panel, off the list: the list closes
  settle dropdown-closed
  main_window_at "$out/dropdown-closed.png" 60 60 || fail "choosing 2x changed the main window"
  area_differs "$out/dropdown.png" "$out/dropdown-closed.png" "60x520+60+120" && fail "choosing 2x changed the section tabs"

  # "Accent Color": the swatch sits in the row of "Custom Accent Color", in
  # the cell 465..480 left of that switch's track; the editor opens under it
  # at (362, 160): the square at (372, 205) 200 x 200, the hue bar at
  # (372, 427) 140 x 8, the fields and the mode button in the row at y 459.
  search "accent color"
  settle accent accent_swatch_shown || fail "no swatch in the accent colour"
  click_at 472 142
  settle editor editor_open || fail "the colour editor did not open"
  click_at 442 431  # the hue bar's middle: cyan
  if ! settle hue hue_changed; then
    area_differs "$out/editor.png" "$out/hue.png" "$square" || fail "the square did not change with the hue"
    area_differs "$out/editor.png" "$out/hue.png" "$accent_swatch" || fail "the swatch did not change with the hue"
    accent_swatch_shown "$out/hue.png" && fail "the swatch still shows the accent"
  fi

  click_at 542 474  # RGB -> HEX
  settle hex hex_fields || fail "the fields row did not switch to HEX"
  red_swatch "$out/hex.png" && fail "the swatch was red before ff0000 was typed"
  click_at 420 474
  xdotool key ctrl+a
  xdotool type --delay 50 ff0000
  xdotool key Return
  settle typed red_swatch || fail "the typed colour ff0000 is not the swatch's"

  # A click outside the editor and the panel closes both.
  click_at 800 560
  settle closed editor_closed || fail "a click outside did not close the editor"

  # The picker armed and used on the logo: its click closes the overlay, and
  # the editor with it. One click on the search field then edits it: the
  # query is replaced and "Menu Scale" is listed as it was left.
  click_at 200 90
  settle reopened red_swatch || fail "the overlay did not reopen on \"accent color\""
  click_at 472 142
  settle editor-again editor_reopened || fail "the colour editor did not open again"
  click_at 547 430
  settle armed picker_armed || fail "the picker did not arm"
  click_at 90 90
  settle picked undimmed || fail "the picker's click on the logo did not close the overlay"
  search "menu scale"
  settle first-click menu_scale_listed || fail "one click on the search field after the picker did not edit it"

  # The picker used on the search field: its click starts the field's edit
  # and the editor stays open beside it. End, Down and typing then act on the
  # field as with no editor: "accent colorzz" lists nothing, which also takes
  # the editor away.
  search "accent color"
  settle keys new_results "$out/first-click.png" || fail "the results did not change to \"accent color\" before the keys"
  click_at 472 142
  settle keys-editor keys_editor_open || fail "the colour editor did not open before the keys"
  click_at 472 305  # the square's middle
  settle keys-square
  click_at 547 430
  settle keys-armed picker_armed || fail "the picker did not arm before the keys"
  click_at 200 90
  settle keys-picked
  xdotool key End Down
  xdotool type --delay 50 zz
  settle keys-typed results_empty || fail "\"zz\" typed after End and Down with the editor open did not reach the search field"

  # A key press on the square: Tab puts the keyboard focus back on the square
  # a click left it on, and Space presses it while the mouse rests elsewhere
  # on it, where the colour is another. The colour stays where the click set
  # it. The keys come before the click on the mode button (HEX -> RGB), so
  # once the fields show RGB they have been handled.
  search "accent color"
  settle accent-keys new_results "$out/first-click.png" || fail "the results did not change to \"accent color\" again"
  click_at 472 142
  settle editor-keys editor_open || fail "the colour editor did not open for the keys"
  click_at 400 380
  settle square-clicked marker_moved || fail "a click on the square did not move its marker"
  xdotool mousemove 560 215 sleep 0.2 key Tab sleep 0.2 keydown space sleep 0.3 \
    mousemove 550 225 sleep 0.3 keyup space
  click_at 542 474
  settle keys-handled rgb_fields || fail "the mode button did not switch to RGB after the keys"
  area_differs "$out/square-clicked.png" "$out/keys-handled.png" "$square" &&
    fail "Tab then Space over the square changed the colour in the square"
  area_differs "$out/square-clicked.png" "$out/keys-handled.png" "$accent_swatch" &&
    fail "Tab then Space over the square changed the swatch"

  xdotool key Escape
  wait_program controls
  [ "$code" -eq 0 ] || fail "Escape ended the program with exit code $code"
fi

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
