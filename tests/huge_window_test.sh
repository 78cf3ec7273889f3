#!/bin/sh
# The real game in a window that is stretched to the largest size X allows, as a window manager
# that ignores the window's largest size could: it is held to a size that it can draw, and draws.
#
#   tests/huge_window_test.sh build/oska
set -eu

game=$(realpath "$1")
work=$(mktemp -d)
patience=180 # seconds for any one thing; only a failing run waits this long
server_id=
game_id=

clean_up() {
  for id in $game_id; do kill -KILL "$id" 2>/dev/null || true; done
  for id in $server_id; do kill "$id" 2>/dev/null || true; done
  wait
  rm -rf "$work"
}
trap clean_up EXIT
trap 'exit 1' HUP INT TERM

fail() {
  echo "FAILED: $1" >&2
  tail -n 30 ./*.log >&2
  exit 1
}

# wait_for WHAT COMMAND...
wait_for() {
  what=$1
  shift
  end=$(($(date +%s) + patience))
  until "$@" >/dev/null 2>&1; do
    for id in $server_id $game_id; do
      kill -0 "$id" 2>/dev/null || fail "the game or its display ended before $what"
    done
    [ "$(date +%s)" -lt "$end" ] || fail "waited in vain for $what"
    sleep 0.2
  done
}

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

cd "$work"
unset WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" SDL_AUDIODRIVER=dummy
# The graphics driver leaks by itself, and is unloaded before a suppression could name it.
export ASAN_OPTIONS="${ASAN_OPTIONS-}:detect_leaks=0"

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>display 2>server.log &
server_id=$!
wait_for "the display" test -s display
DISPLAY=:$(cat display)
export DISPLAY

"$game" 2>game.log &
game_id=$!
wait_for "the window" is_window_up
wait_for "the first picture" is_middle_drawn

echo "Stretched to 32767 x 32767"
xdotool windowsize "$window" 32767 32767
wait_for "the window to be held" is_held
echo "Held at $(window_size)"
wait_for "the held window to be drawn" is_middle_drawn

kill "$game_id"
leaving=$game_id
game_id=
wait "$leaving" || fail "the game did not quit cleanly"
