#!/bin/sh
# The real game in a real window, on a display of its own: the language panel is drawn, takes a
# click, and is skipped at the next start. With no display the game says so and fails, and so does
# a second copy on the same data folder, while the first plays on and a kill frees the folder. A data
# folder that goes away, and cannot be made again, costs the saves and not the game.
#
#   tests/real_window_test.sh build/oska
set -eu

. "$(dirname "$0")/real_window.sh"
preferences=$work/data/oska/preferences.json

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

# The title's entries stand in a column at this x, in pixels. They are taken one at a time: a panel
# raises the touch lock while it moves, and the log says when it is free again.
entry_x=320
settled_line="Current Stack is 0"
is_settled() { [ "$(grep -c "$settled_line" game.log)" -ge "$1" ]; }

is_stored() { grep -Eq "\"$1\": *$2\b" "$preferences"; }

# The panel takes no click until it has faded in, and only the first after that.
click_korean() {
  xdotool mousemove "$button_x" "$(button_y 1)" click 1
  is_stored LanguageIndex 1
}

echo "With no display"
status=0
timeout "$patience" "$game" 2>game.log || status=$?
[ "$status" -eq 1 ] || fail "the exit status is $status"
[ "$(wc -l <game.log)" -eq 1 ] && grep -q "No display" game.log || fail "it is not one clear line"

start_display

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

echo "A data folder that goes away"
wait_for "the title" is_settled 1
rm -rf "$work/data"
touch "$work/data" # so that the folder cannot be made again, whoever runs this
for step in "Options 448" "Delete progress 584" "Yes 484"; do
  settled=$(grep -c "$settled_line" game.log)
  xdotool mousemove "$entry_x" "${step##* }" click 1
  wait_for "${step% *} to be taken" is_settled $((settled + 1))
done
grep -q "Can't write .*progressSave.dat" game.log || fail "the failed save was not logged"
kill -0 "$game_id" || fail "the game ended"
quit_game
