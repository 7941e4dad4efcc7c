#!/usr/bin/env bash
# End to end: the whole interface in the real window. The settled picture
# (kept as interface.png), the section tabs with their highlight, the tree's
# groups and pages, the breadcrumb, switch rows sharing one value across
# pages, the search overlay, the window's drag areas.
# Runs inside scripts/wine/xvfb-run.sh (DISPLAY and WINEPREFIX are set).
# usage: interface.sh <corvane.exe> <output-folder>
set -u
exe=$1 out=$2
mkdir -p "$out"
. "$(dirname "$0")/lib.sh"

# Kit colours as drawn on screen.
highlight="20,24,32"   # the selected tab's square
sidebar="16,18,24"     # the sidebar columns' background
card="16,18,24"        # a card's background
page_bg="12,14,18"     # the page area around the cards

shot() { import -window root "$out/$1.png"; }

# Whether the pixel (x, y) of screenshot $1 has the colour $4 ("r,g,b").
pixel_is() { [ "$(pixels "$1" "$2,$3")" = "$4" ]; }

# Whether the areas "WxH+X+Y" of screenshots $1 and $2 differ.
area_differs() {
  [ "$(compare -metric AE -crop "$3" "$1" "$2" null: 2>&1)" != "0" ]
}

# The highlight square's top-left corner is inside tab i at (74, 134 + 50 i),
# past the separator below tab 2.
tab_y() { local y=$((134 + 50 * $1)); [ "$1" -gt 2 ] && y=$((y + 11)); echo "$y"; }
highlight_on() {
  local i
  shot highlight || return 1
  for i in 0 1 2 3; do
    if [ "$i" -eq "$1" ]; then
      pixel_is "$out/highlight.png" 74 "$(tab_y "$i")" "$highlight" || return 1
    else
      pixel_is "$out/highlight.png" 74 "$(tab_y "$i")" "$sidebar" || return 1
    fi
  done
}

# Clicks at ($1, $2) and waits for the fades to finish (an eighth of a second
# each way at the display's rate; Wine's is slower, so wait generously).
click_at() {
  xdotool mousemove "$1" "$2" sleep 0.1 click 1 sleep 0.1 mousemove 1200 780
  sleep 1
}

# The share of pixels brighter than the dimmed text in the area "WxH+X+Y"
# of screenshot $1: 0 when nothing but background is drawn there.
bright_share() { convert "$1" -crop "$2" +repage -colorspace gray -threshold 30% -format "%[fx:mean]" info:; }

# The areas the navigation changes: the breadcrumb strip, the tree, the page.
breadcrumb="660x60+320+60"
tree="200x520+120+120"
page="660x520+320+120"

# The knob of the switch row whose track is at y ($2) in screenshot $1: the
# pixels at its off and on ends.
knob() { pixels "$1" "612,$2" "622,$2" | tr '\n' ' '; }

if start_program interface; then
  wait_until 50 shot_drawn_at "$out/settled.png" 300 300 || fail "the main window was not drawn"
  wait_until 30 shot_shows_only_main_window_at "$out/settled.png" 60 60 || fail "the main window did not settle at (60, 60)"
  convert "$out/settled.png" -crop 940x600+50+50 +repage "$out/interface.png"
  focus "$window"

  wait_until 30 highlight_on 0 || fail "the tab highlight is not on Dashboard"
  # Quick Optimize's first card "Free Optimizations" at (332, 132) on the page area.
  pixel_is "$out/settled.png" 336 136 "$card" || fail "the first card of Quick Optimize is not drawn"
  pixel_is "$out/settled.png" 326 126 "$page_bg" || fail "the page area is not drawn around the cards"

  # "Disable Sticky Keys", the card's sixth row (track at y 297..312), on by
  # default: a click on its label flips it; the row above stays.
  sticky_before=$(knob "$out/settled.png" 304)
  click_at 400 304
  shot sticky-flipped
  sticky_after=$(knob "$out/sticky-flipped.png" 304)
  [ "$sticky_after" != "$sticky_before" ] || fail "a click on the row did not flip its switch ($sticky_before)"
  [ "$(knob "$out/sticky-flipped.png" 274)" = "$(knob "$out/settled.png" 274)" ] || fail "the row above flipped too"

  # A tab click shows that section: the highlight moves, the tree, the
  # breadcrumb and the page change.
  click_at 90 200
  wait_until 30 highlight_on 1 || fail "the highlight did not move to the Optimize tab"
  shot optimize
  area_differs "$out/settled.png" "$out/optimize.png" "$tree" || fail "the tree did not change to Optimize's"
  area_differs "$out/settled.png" "$out/optimize.png" "$breadcrumb" || fail "the breadcrumb did not change to Optimize"
  area_differs "$out/settled.png" "$out/optimize.png" "$page" || fail "the page did not change to Cleanup"

  # The group "Gaming" opens on a click on its header, without changing the
  # page; its page "Input" then shows in the breadcrumb and the page.
  click_at 200 224
  shot gaming-open
  area_differs "$out/optimize.png" "$out/gaming-open.png" "$tree" || fail "the group Gaming did not open"
  area_differs "$out/optimize.png" "$out/gaming-open.png" "$breadcrumb" && fail "opening a group changed the breadcrumb"
  click_at 220 278
  shot input
  area_differs "$out/gaming-open.png" "$out/input.png" "$breadcrumb" || fail "the breadcrumb did not change to Input"
  area_differs "$out/gaming-open.png" "$out/input.png" "$page" || fail "the page did not change to Input"
  # "Disable Sticky Keys" heads the card "Keyboard Settings" (track at y
  # 234..249) and shows the value flipped on Quick Optimize.
  [ "$(knob "$out/input.png" 241)" = "$sticky_after" ] || fail "Input does not show Sticky Keys flipped"

  # Back on Dashboard the page is Quick Optimize, Sticky Keys still flipped.
  click_at 90 150
  wait_until 30 highlight_on 0 || fail "the highlight did not return to Dashboard"
  shot dashboard-again
  area_differs "$out/settled.png" "$out/dashboard-again.png" "$breadcrumb" && fail "Dashboard's breadcrumb changed"
  [ "$(knob "$out/dashboard-again.png" 304)" = "$sticky_after" ] || fail "Sticky Keys did not keep its value"

  # A click on the search field and a typed word dim the window (the logo's
  # blue darkens) and list the matching settings in the panel below the
  # field; a click outside the panel closes it.
  logo_before=$(pixels "$out/dashboard-again.png" 72,80)
  click_at 200 90
  xdotool type --delay 50 game
  sleep 1
  shot search
  [ "$(pixels "$out/search.png" 72,80)" != "$logo_before" ] || fail "the search did not dim the window"
  [ "$(bright_share "$out/search.png" 370x15+150+135)" != "0" ] || fail "the panel shows no first row for \"game\""
  [ "$(bright_share "$out/search.png" 370x15+150+195)" != "0" ] || fail "the panel shows no third row for \"game\""
  click_at 800 500
  shot search-closed
  [ "$(pixels "$out/search-closed.png" 72,80)" = "$logo_before" ] || fail "a click outside the panel did not close it"

  # A drag from the tabs column or from a card (its padding, above its first
  # row) leaves the window; one from the breadcrumb strip moves it.
  for from in "100 400" "340 140"; do
    set -- $from
    xdotool mousemove "$1" "$2" sleep 0.1 mousedown 1 mousemove $(($1 + 30)) $(($2 + 20)) \
      mousemove $(($1 + 60)) $(($2 + 40)) sleep 0.1 mouseup 1
    sleep 0.5
    shot after-fixed-drag
    main_window_at "$out/after-fixed-drag.png" 60 60 || fail "a drag from ($1, $2) moved the window"
  done
  xdotool mousemove 600 90 sleep 0.1 mousedown 1 mousemove 630 110 mousemove 660 130 sleep 0.1 mouseup 1
  wait_until 30 eval 'shot after-drag && main_window_at "$out/after-drag.png" 120 100' ||
    fail "a drag from the breadcrumb strip did not move the window to (120, 100)"

  xdotool key Escape
  wait_program interface
  [ "$code" -eq 0 ] || fail "Escape ended the program with exit code $code"
fi

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
