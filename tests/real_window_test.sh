#!/bin/sh
# The real game in a real window, on a display of its own: the language panel is drawn, takes a
# click, and is skipped at the next start. With no display the game says so and fails, and so does
# a second copy on the same data folder, while the first plays on and a kill frees the folder.
#
#   tests/real_window_test.sh build/oska
set -eu

game=$(realpath "$1")
work=$(mktemp -d)
preferences=$work/data/oska/preferences.json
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

start_game() {
  "$game" 2>game.log &
  game_id=$!
}

is_game_over() { ! kill -0 "$1"; }

# SDL turns the signal into the request that closing the window makes.
quit_game() {
  kill "$game_id"
  leaving=$game_id
  game_id=
  wait_for "the game to quit" is_game_over "$leaving"
  wait "$leaving" || fail "the game did not quit cleanly"
}

# The middle of the button of that language index, in pixels; the window fills the display.
button_x=373
button_y() { echo $((304 + 83 * $1)); }

# Each button is bright brass with dark letters on it, and the gap below it is dark.
is_panel_drawn() {
  import -silent -window root screen.ppm || return
  for language in 0 1 2 3; do
    y=$(button_y $language)
    looks_like "240x36+$((button_x - 120))+$((y - 18))" 'mean > 0.45 && minima < 0.25' || return
    looks_like "240x4+$((button_x - 120))+$((y + 40))" 'mean < 0.35' || return
  done
}

# looks_like AREA CONDITION
looks_like() {
  [ "$(convert screen.ppm -crop "$1" -colorspace Gray -format "%[fx:$2]" info:)" = 1 ]
}

is_stored() { grep -Eq "\"$1\": *$2\b" "$preferences"; }

# The panel takes no click until it has faded in, and only the first after that.
click_korean() {
  xdotool mousemove "$button_x" "$(button_y 1)" click 1
  is_stored LanguageIndex 1
}

cd "$work"
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" SDL_AUDIODRIVER=dummy
# The graphics driver leaks by itself, and is unloaded before a suppression could name it.
export ASAN_OPTIONS="${ASAN_OPTIONS-}:detect_leaks=0"

echo "With no display"
status=0
timeout "$patience" "$game" 2>game.log || status=$?
[ "$status" -eq 1 ] || fail "the exit status is $status"
[ "$(wc -l <game.log)" -eq 1 ] && grep -q "No display" game.log || fail "it is not one clear line"

# Without -noreset the server would refuse clients for a moment whenever its last one has left.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>display 2>server.log &
server_id=$!
wait_for "the display" test -s display
DISPLAY=:$(cat display)
export DISPLAY

echo "The first start"
start_game
wait_for "the language panel" is_panel_drawn
wait_for "the click to be taken" click_korean
wait_for "the choice to be stored" is_stored LanguageDone 1
quit_game

echo "The next start"
start_game
wait_for "the intro, with no click" grep -q "Random Video Clip Number" game.log
grep -q "Current language is Korean" game.log || fail "the language was not kept"

echo "A second copy"
status=0
timeout "$patience" "$game" 2>second.log || status=$?
[ "$status" -eq 1 ] || fail "the second copy's exit status is $status"
[ "$(wc -l <second.log)" -eq 1 ] && grep -q "Another copy" second.log ||
  fail "the second copy did not say so in one line"
kill -0 "$game_id" || fail "the first copy ended"

echo "After a kill"
kill -KILL "$game_id"
wait "$game_id" || true
game_id=
start_game
wait_for "the intro after a kill" grep -q "Random Video Clip Number" game.log
quit_game
