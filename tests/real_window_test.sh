#!/bin/sh
# The real game in a real window, on a display of its own: the language panel is drawn, takes a
# click, and is skipped at the next start. With no display, or no data folder that can hold its files
# under a lock, the game says so and fails, and so does a second copy on the same data folder, while
# the first plays on and a kill frees the folder. A data folder that goes away is made again, under
# the lock, by the next save; one that cannot be made again costs the saves and not the game.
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

# fails_at_start WHAT LINE: the game ends at once with status 1, saying so in one line.
fails_at_start() {
  status=0
  timeout "$patience" "$game" 2>game.log || status=$?
  [ "$status" -eq 1 ] || fail "$1: the exit status is $status"
  [ "$(wc -l <game.log)" -eq 1 ] && grep -qF "$2" game.log || fail "$1: it is not one clear line"
}

echo "With no display"
fails_at_start "no display" "No display"

echo "With no data folder that can hold the game's files under a lock"
odd=$work/odd/oska
while IFS='|' read -r what make line; do
  rm -rf "$work/odd"
  mkdir "$work/odd"
  before=$(cd "$work/odd" && eval "$make" && ls -lR)
  XDG_DATA_HOME=$work/odd fails_at_start "$what" "The Oska cannot go on: $line"
  [ "$(cd "$work/odd" && ls -lR)" = "$before" ] || fail "$what: it was changed"
done <<CASES
a file|echo mine >oska|No folder to save in: $odd/: Not a directory
a link to a file|echo mine >mine && ln -s mine oska|No folder to save in: $odd/: Not a directory
a link to nowhere|ln -s nowhere oska|No folder to save in: $odd/: No such file or directory
a lock that is a folder|mkdir -p oska/oska.lock|Can't lock $odd/oska.lock: Is a directory
a lock that links to nowhere|mkdir oska && ln -s ../gone/lock oska/oska.lock|Can't lock $odd/oska.lock: It is a link
a lock that links out of it|mkdir oska && ln -s ../made oska/oska.lock|Can't lock $odd/oska.lock: It is a link
a lock that is a FIFO|mkdir oska && mkfifo oska/oska.lock|Can't lock $odd/oska.lock: It is not a plain file
CASES

# Where the folder's own path fits the system's limit, but not those of the files in it.
long=$work/long
while [ ${#long} -lt 3800 ]; do long=$long/$(printf '%0200d' 0); done
long=$long/$(printf '%0*d' $((4064 - ${#long} - 1)) 0)
mkdir -p "$long"
XDG_DATA_HOME=$long fails_at_start "a data folder at 4,064 bytes" \
  "No folder to save in: $long/oska/: File name too long"
[ "$(ls -A "$long/oska")" = oska.lock ] || fail "the trial save left something behind"
(
  unset XDG_DATA_HOME
  HOME=$long fails_at_start "a home at 4,064 bytes" \
    "No folder to save in: $long/.local/share/oska/: File name too long"
)

echo "With an empty or relative XDG_DATA_HOME"
for data_home in "" relative; do
  rm -rf "$work/home"
  HOME=$work/home XDG_DATA_HOME=$data_home fails_at_start "XDG_DATA_HOME=$data_home" "No display"
  [ -f "$work/home/.local/share/oska/oska.lock" ] && [ ! -e relative ] ||
    fail "XDG_DATA_HOME=$data_home did not count as unset"
done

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

# Options, Delete progress, Yes: the progress is saved afresh.
delete_progress() {
  for step in "Options 448" "Delete progress 584" "Yes 484"; do
    settled=$(grep -c "$settled_line" game.log)
    xdotool mousemove "$entry_x" "${step##* }" click 1
    wait_for "${step% *} to be taken" is_settled $((settled + 1))
  done
}

echo "A data folder that goes away and is made again"
wait_for "the title" is_settled 1
rm -rf "$work/data"
delete_progress
folder=$work/data/oska
[ -s "$folder/progressSave.dat" ] && [ -f "$folder/oska.lock" ] || fail "it was not made again"
[ "$(stat -c %a "$work/data" "$folder" | sort -u)" = 700 ] || fail "it is not the owner's alone"
grep -qF "Made $folder/ again, and locked it" game.log || fail "making it again was not logged"
status=0
timeout "$patience" "$game" 2>second.log || status=$?
[ "$status" -eq 1 ] && grep -q "Another copy" second.log || fail "a second copy was let in"

echo "A data folder that goes away and cannot be made again"
wait_for "the language panel, as the settings went with the progress" is_panel_drawn
rm -rf "$work/data"
touch "$work/data" # so that the folder cannot be made again, whoever runs this
click_korean_unsaved() {
  xdotool mousemove "$button_x" "$(button_y 1)" click 1
  grep -qF "Nothing is saved: Can't lock $folder/oska.lock: Not a directory" game.log
}
wait_for "the failed save to be logged" click_korean_unsaved
kill -0 "$game_id" || fail "the game ended"
quit_game
