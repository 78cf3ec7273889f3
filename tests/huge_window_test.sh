#!/bin/sh
# The real game in a window that is stretched to the largest size X allows, as a window manager
# that ignores the window's largest size could: it is held to a size that it can draw, and draws.
#
#   tests/huge_window_test.sh build/oska
set -eu

. "$(dirname "$0")/real_window.sh"

window_size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }

is_window_up() {
  window=$(xdotool search --name "The Oska" | head -n 1)
  [ -n "$window" ]
}

# What the window shows around its middle, moved there onto the screen, is not all black.
is_middle_drawn() {
  size=$(window_size)
  xdotool windowmove "$window" $((640 - ${size%x*} / 2)) $((360 - ${size#*x} / 2))
  import -silent -window root screen.ppm || return
  [ "$(convert screen.ppm -colorspace Gray -format '%[fx:mean > 0.1]' info:)" = 1 ]
}

# Larger than it was, but not as large as it was stretched.
is_held() {
  size=$(window_size)
  [ "${size%x*}" -gt 1280 ] && [ "${size%x*}" -lt 32767 ] && [ "${size#*x}" -lt 32767 ]
}

start_display
start_game
wait_for "the window" is_window_up
wait_for "the first picture" is_middle_drawn

echo "Stretched to 32767 x 32767"
xdotool windowsize "$window" 32767 32767
wait_for "the window to be held" is_held
echo "Held at $(window_size)"
wait_for "the held window to be drawn" is_middle_drawn

quit_game
