#!/bin/sh
# The real game in a window that is stretched to the largest size X allows, as a window manager
# that ignores the window's largest size could, while the intro's film plays and every frame is
# new: it is held to a size that it can draw, and draws it; stretched back, it draws that too. Once
# on the graphics driver, and once drawn in software.
#
#   tests/huge_window_test.sh build/oska
set -eu

. "$(dirname "$0")/real_window.sh"

window_size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }

is_window_up() {
  window=$(xdotool search --name "The Oska" | head -n 1)
  [ -n "$window" ]
}

# looks_like AREA CONDITION, on screen.ppm
looks_like() {
  [ "$(convert screen.ppm -crop "$1" -colorspace Gray -format "%[fx:$2]" info:)" = 1 ]
}

# A frame drawn at the window's size. Moved so that the top of the picture is at the middle of the
# screen, a window taller than the picture shows the black band above it, which a frame of an
# earlier size would not; one as tall shows the picture's middle.
is_drawn() {
  size=$(window_size)
  width=${size%x*}
  height=${size#*x}
  band=$(((height - width * 9 / 16) / 2))
  if [ "$band" -gt 0 ]; then
    xdotool windowmove "$window" $((640 - width / 2)) $((360 - band))
    import -silent -window root screen.ppm || return
    looks_like 1280x320+0+20 'maxima < 0.02' && looks_like 1280x320+0+380 'mean > 0.05'
  else
    xdotool windowmove "$window" $((640 - width / 2)) $((360 - height / 2))
    import -silent -window root screen.ppm || return
    looks_like 1280x320+0+200 'mean > 0.05'
  fi
}

# Larger than it was, but not as large as it was stretched.
is_held() {
  size=$(window_size)
  [ "${size%x*}" -gt 1280 ] && [ "${size%x*}" -lt 32767 ] && [ "${size#*x}" -lt 32767 ]
}

is_size() { [ "$(window_size)" = "$1" ]; }

start_display
mkdir -p data/oska
for driver in "" software; do
  echo "Drawn by ${driver:-the graphics driver}"
  # At the next start the language is known, and the intro's film plays.
  echo '{"LanguageDone": 1}' >data/oska/preferences.json
  if [ -n "$driver" ]; then export SDL_RENDER_DRIVER=$driver; else unset SDL_RENDER_DRIVER; fi
  start_game
  wait_for "the window" is_window_up
  wait_for "the film" grep -q "Random Video Clip Number" game.log
  wait_for "the film to be drawn" is_drawn

  echo "Stretched to 32767 x 32767"
  xdotool windowsize "$window" 32767 32767
  wait_for "the window to be held" is_held
  echo "Held at $(window_size)"
  wait_for "the held window to be drawn" is_drawn

  echo "Back to 1280 x 720"
  xdotool windowsize "$window" 1280 720
  wait_for "the window to be back" is_size 1280x720
  wait_for "the window to be drawn again" is_drawn
  quit_game
done
