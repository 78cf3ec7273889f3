# What the tests of the real game in a real window share: a folder of their own for the game's data,
# a display of their own, and waiting with patience. Sourced, with the game's path as "$1".
#
#   . "$(dirname "$0")/real_window.sh"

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

# A screen of 1280 x 720, which the game's first window fills.
start_display() {
  # Without -noreset the server would refuse clients for a moment whenever its last one has left.
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>display 2>server.log &
  server_id=$!
  wait_for "the display" test -s display
  DISPLAY=:$(cat display)
  export DISPLAY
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

cd "$work"
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" SDL_AUDIODRIVER=dummy
# The graphics driver leaks by itself, and is unloaded before a suppression could name it.
export ASAN_OPTIONS="${ASAN_OPTIONS-}:detect_leaks=0"
