#!/usr/bin/env bash
# End to end: the whole interface in the real window. The settled picture
# (kept as interface.png), the section tabs with their highlight, the tree's
# groups and pages, the breadcrumb, the window's drag areas.
# Runs inside scripts/wine/xvfb-run.sh (DISPLAY and WINEPREFIX are set).
# usage: interface.sh <corvane.exe> <output-folder>
set -u
exe=$1 out=$2
mkdir -p "$out"
. "$(dirname "$0")/lib.sh"

# Kit colours as drawn on screen.
highlight="20,24,32"   # the selected tab's square
sidebar="16,18,24"     # the sidebar columns' background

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

# The areas the navigation changes: the breadcrumb strip, the tree, the page.
breadcrumb="660x60+320+60"
tree="200x520+120+120"
page="660x520+320+120"

if start_program interface; then
  wait_until 50 shot_drawn_at "$out/settled.png" 300 300 || fail "the main window was not drawn"
  wait_until 30 shot_shows_only_main_window_at "$out/settled.png" 60 60 || fail "the main window did not settle at (60, 60)"
  convert "$out/settled.png" -crop 940x600+50+50 +repage "$out/interface.png"
  focus "$window"

  wait_until 30 highlight_on 0 || fail "the tab highlight is not on Dashboard"

  # A tab click shows that section: the highlight moves, the tree, the
  # breadcrumb and the page change.
  click_at 90 200
  wait_until 30 highlight_on 1 || fail "the highlight did not move to the Optimize tab"
  shot optimize
  area_differs "$out/settled.png" "$out/optimize.png" "$tree" || fail "the tree did not change to Optimize's"
  area_differs "$out/settled.png" "$out/optimize.png" "$breadcrumb" || fail "the breadcrumb did not change to Optimize"

  # The group "System" opens on a click on its header; its page "Services"
  # then shows in the breadcrumb and the page.
  click_at 200 164
  shot system-open
  area_differs "$out/optimize.png" "$out/system-open.png" "$tree" || fail "the group System did not open"
  area_differs "$out/optimize.png" "$out/system-open.png" "$breadcrumb" && fail "opening a group changed the breadcrumb"
  click_at 220 218
  shot services
  area_differs "$out/system-open.png" "$out/services.png" "$breadcrumb" || fail "the breadcrumb did not change to Services"

  # Back on Dashboard the picture is the settled one again.
  click_at 90 150
  wait_until 30 highlight_on 0 || fail "the highlight did not return to Dashboard"
  shot dashboard-again
  area_differs "$out/settled.png" "$out/dashboard-again.png" "$breadcrumb" && fail "Dashboard's breadcrumb changed"

  # A drag from the breadcrumb strip moves the window by the drag; one from
  # the tabs column does not.
  xdotool mousemove 100 400 sleep 0.1 mousedown 1 mousemove 130 420 mousemove 160 440 sleep 0.1 mouseup 1
  sleep 0.5
  shot after-tabs-drag
  main_window_at "$out/after-tabs-drag.png" 60 60 || fail "a drag from the tabs column moved the window"
  xdotool mousemove 600 90 sleep 0.1 mousedown 1 mousemove 630 110 mousemove 660 130 sleep 0.1 mouseup 1
  wait_until 30 eval 'shot after-drag && main_window_at "$out/after-drag.png" 120 100' ||
    fail "a drag from the breadcrumb strip did not move the window to (120, 100)"

  xdotool key Escape
  wait_program interface
  [ "$code" -eq 0 ] || fail "Escape ended the program with exit code $code"
fi

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
