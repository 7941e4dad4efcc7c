#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# End to end: the whole interface in the real window. The settled picture
# (kept as interface.png), the section tabs with their highlight, the tree's
# groups and pages, the breadcrumb, switch rows sharing one value across
# pages, the search overlay, the window's drag areas.
# Runs inside scripts/wine/xvfb-run.sh (DISPLAY and WINEPREFIX are set).
# usage: interface.sh <corvane.exe> <output-folder> <corvane_exit_watch.exe>
set -u
exe=$1 out=$2 exit_watch=$3
mkdir -p "$out"
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# Kit colours as drawn on screen.
highlight="20,24,32"   # the selected tab's square
sidebar="16,18,24"     # the sidebar columns' background
card="16,18,24"        # a card's background
page_bg="12,14,18"     # the page area around the cards

# The highlight square's top-left corner is inside tab i at (74, 134 + 50 i),
# past the separator below tab 2. Whether screenshot $1 shows it on tab $2.
tab_y() { local y=$((134 + 50 * $1)); [ "$1" -gt 2 ] && y=$((y + 11)); echo "$y"; }
highlight_on() {
  local i
  for i in 0 1 2 3; do
    if [ "$i" -eq "$2" ]; then
      pixel_is "$1" 74 "$(tab_y "$i")" "$highlight" || return 1
    else
      pixel_is "$1" 74 "$(tab_y "$i")" "$sidebar" || return 1
    fi
  done
}

# Clicks at ($1, $2), then rests the mouse on the empty foot of the tabs
# column: on the interface, so the overlay stays solid for the next click
# (the press would pass through a click-through overlay), and out of the
# pictures' compared areas.
click_rest() {
  click_at "$1" "$2"
  xdotool mousemove 90 620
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

# What each step waits for (on the screenshot $1), before its checks say
# which part is missing.
sticky_flipped() { [ "$(knob "$1" 304)" != "$sticky_before" ]; }
optimize_shown() {
  highlight_on "$1" 1 && area_differs "$out/settled.png" "$1" "$tree" &&
    area_differs "$out/settled.png" "$1" "$breadcrumb" && area_differs "$out/settled.png" "$1" "$page"
}
gaming_open() { area_differs "$out/optimize.png" "$1" "$tree"; }
input_shown() {
  area_differs "$out/gaming-open.png" "$1" "$breadcrumb" && area_differs "$out/gaming-open.png" "$1" "$page" &&
    [ "$(knob "$1" 241)" = "$sticky_after" ]
}
dashboard_shown() {
  highlight_on "$1" 0 && ! area_differs "$out/settled.png" "$1" "$breadcrumb" && [ "$(knob "$1" 304)" = "$sticky_after" ]
}
search_shown() {
  [ "$(pixels "$1" 72,80)" != "$logo_before" ] && [ "$(bright_share "$1" 370x15+150+135)" != "0" ] &&
    [ "$(bright_share "$1" 370x15+150+195)" != "0" ]
}
search_closed() { [ "$(pixels "$1" 72,80)" = "$logo_before" ]; }

if start_program interface; then
  main_window_settled settled
  focus "$window"
  settle settled highlight_on 0 || fail "the tab highlight is not on Dashboard"
  convert "$out/settled.png" -crop 940x600+50+50 +repage "$out/interface.png"
  # Quick Optimize's first card "Free Optimizations" at (332, 132) on the page area.
  pixel_is "$out/settled.png" 336 136 "$card" || fail "the first card of Quick Optimize is not drawn"
  pixel_is "$out/settled.png" 326 126 "$page_bg" || fail "the page area is not drawn around the cards"

  # "Disable Sticky Keys", the card's sixth row (track at y 297..312), on by
  # default: a click on its label flips it; the row above stays.
  sticky_before=$(knob "$out/settled.png" 304)
  click_rest 400 304
  settle sticky-flipped sticky_flipped || fail "a click on the row did not flip its switch ($sticky_before)"
  sticky_after=$(knob "$out/sticky-flipped.png" 304)
  [ "$(knob "$out/sticky-flipped.png" 274)" = "$(knob "$out/settled.png" 274)" ] || fail "the row above flipped too"

  # A tab click shows that section once the fades have run: the highlight
  # moves, the tree, the breadcrumb and the page change.
  click_rest 90 200
  if ! settle optimize optimize_shown; then
    highlight_on "$out/optimize.png" 1 || fail "the highlight did not move to the Optimize tab"
    area_differs "$out/settled.png" "$out/optimize.png" "$tree" || fail "the tree did not change to Optimize's"
    area_differs "$out/settled.png" "$out/optimize.png" "$breadcrumb" || fail "the breadcrumb did not change to Optimize"
    area_differs "$out/settled.png" "$out/optimize.png" "$page" || fail "the page did not change to Cleanup"
  fi

  # The group "Gaming" opens on a click on its header, without changing the
  # page; its page "Input" then shows in the breadcrumb and the page.
  click_rest 200 224
  settle gaming-open gaming_open || fail "the group Gaming did not open"
  area_differs "$out/optimize.png" "$out/gaming-open.png" "$breadcrumb" && fail "opening a group changed the breadcrumb"
  click_rest 220 278
  # "Disable Sticky Keys" heads the card "Keyboard Settings" (track at y
  # 234..249) and shows the value flipped on Quick Optimize.
  if ! settle input input_shown; then
    area_differs "$out/gaming-open.png" "$out/input.png" "$breadcrumb" || fail "the breadcrumb did not change to Input"
    area_differs "$out/gaming-open.png" "$out/input.png" "$page" || fail "the page did not change to Input"
    [ "$(knob "$out/input.png" 241)" = "$sticky_after" ] || fail "Input does not show Sticky Keys flipped"
  fi

  # Back on Dashboard the page is Quick Optimize, Sticky Keys still flipped.
  click_rest 90 150
  if ! settle dashboard-again dashboard_shown; then
    highlight_on "$out/dashboard-again.png" 0 || fail "the highlight did not return to Dashboard"
    area_differs "$out/settled.png" "$out/dashboard-again.png" "$breadcrumb" && fail "Dashboard's breadcrumb changed"
    [ "$(knob "$out/dashboard-again.png" 304)" = "$sticky_after" ] || fail "Sticky Keys did not keep its value"
  fi

  # A click on the search field and a typed word dim the window (the logo's
  # blue darkens) and list the matching settings in the panel below the
  # field; a click outside the panel closes it.
  logo_before=$(pixels "$out/dashboard-again.png" 72,80)
  click_rest 200 90
  xdotool type --delay 50 game
  if ! settle search search_shown; then
    [ "$(pixels "$out/search.png" 72,80)" != "$logo_before" ] || fail "the search did not dim the window"
    [ "$(bright_share "$out/search.png" 370x15+150+135)" != "0" ] || fail "the panel shows no first row for \"game\""
    [ "$(bright_share "$out/search.png" 370x15+150+195)" != "0" ] || fail "the panel shows no third row for \"game\""
  fi
  click_rest 800 500
  settle search-closed search_closed || fail "a click outside the panel did not close it"

  # A drag from the tabs column or from a card (its padding, above its first
  # row) leaves the window; one from the breadcrumb strip moves it.
  for from in "100 400" "340 140"; do
    read -r x y <<<"$from"
    press_at "$x" "$y"
    xdotool mousemove $((x + 30)) $((y + 20)) mousemove $((x + 60)) $((y + 40)) sleep 0.1 mouseup 1
    settle after-fixed-drag
    main_window_at "$out/after-fixed-drag.png" 60 60 || fail "a drag from ($x, $y) moved the window"
  done
  press_at 600 90
  xdotool mousemove 630 110 mousemove 660 130 sleep 0.1 mouseup 1
  settle after-drag main_window_at 120 100 ||
    fail "a drag from the breadcrumb strip did not move the window to (120, 100)"

  xdotool key Escape
  wait_program interface
  [ "$code" -eq 0 ] || fail "Escape ended the program with exit code $code"
fi

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
