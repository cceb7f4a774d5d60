# Shared by the Xvfb scripts: a program folder of our own, and starting,
# finding and waiting for the real game. Expects src, xdrive and shots set.
mkdir -p "$shots"
work=$(mktemp -d /tmp/ironvale-xvfb-XXXXXX)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
# A real X window, whatever platform the rest of the suite runs on.
export XDG_RUNTIME_DIR=$work/run SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -m 700 "$work/run"
caption="アイアンベイル for Windows95(ver.R1.20)"
fail() { echo "FAIL: $*" >&2; cat "$work/game.log" >&2 2>/dev/null; exit 1; }

# A program folder of our own, so the build's settings file stays untouched:
# the executable copied (its folder is the program's folder), the rest linked.
prog=$work/prog
mkdir "$prog"
for f in "$src"/*; do
  b=$(basename "$f")
  case $b in ironvale) cp "$f" "$prog/" ;; RURUVO.ini) ;; *) ln -s "$f" "$prog/$b" ;; esac
done
music() { for n in $(seq 0 12); do printf 'BGM%2d=%s/m%d.mid\n' "$n" "$prog" "$n"; done; }
settings() {  # settings MENU-LINE...
  { echo "[MIDI]"; music; echo "[MODE]"; for l in "$@"; do echo "$l"; done; } > "$prog/RURUVO.ini"
}

start() {  # start [ARGUMENT...]
  "$prog/ironvale" "$@" > "$work/game.log" 2>&1 &
  game=$!
}
wait_for() {  # wait_for TITLE: prints "id x y w h"
  for _ in $(seq 100); do
    if out=$("$xdrive" find "$1"); then echo "$out"; return 0; fi
    sleep 0.1
  done
  return 1
}
gone() {  # wait until the game has ended
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
main_window() { wait_for "$caption" || fail "no main window"; }
ask_close() {  # the window manager's close, until the question shows
  for _ in $(seq 8); do
    "$xdrive" close "$caption"
    for _ in $(seq 20); do "$xdrive" find Ironvale > /dev/null && return 0; sleep 0.1; done
  done
  fail "the close did not ask"
}
shoot_window() {
  local found
  found=$(wait_for "$1") || fail "no window $1"
  sleep 0.3
  import -window "${found%% *}" "$shots/$2"
}

# --- waiting on what the window shows, not on the clock ----------------------
# Under load a screen can come late; each wait gives it 15 s.
until_shown() {  # until_shown WHAT TEST...: TEST polled until it holds
  local what=$1
  shift
  for _ in $(seq 150); do "$@" && return 0; sleep 0.1; done
  fail "$what did not show"
}
# The client area's top-left on the screen (the menu bar lies above it).
cx=0 cy=0
client() {
  local id child
  read -r id _ _ _ _ <<< "$(main_window)"
  child=$(xwininfo -id "$id" -tree | awk '/ 636x427\+0\+/ {print $1; exit}')
  [ -n "$child" ] || fail "no 636x427 client area"
  read -r cx cy <<< "$(xwininfo -id "$child" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')"
}
shoot_client() { import -window root -crop 636x427+$cx+$cy +repage "$1"; }  # shoot_client FILE
pixel() {  # pixel X Y: the client area's colour there, as RRGGBB
  import -window root -crop 1x1+$((cx + $1))+$((cy + $2)) +repage -depth 8 txt:- |
    awk 'NR == 2 {sub("#", "", $3); print tolower(substr($3, 1, 6))}'
}
# Viv-Ivuvavu's name plate on the status panel: the mode select shows it (the
# title leaves her first), and a scenario shows it when she is drawn.
convert "$src/DORBMP.png" -crop 138x22+0+1210 +repage "$work/plate.png"
is_viv() {
  import -window root -crop 138x22+$((cx + 446))+$cy +repage "$work/p.png"
  [ "$(compare -metric AE "$work/plate.png" "$work/p.png" null: 2>&1 || true)" -lt 40 ]
}
# The title takes keys once its picture is up: space until the mode select
# shows (the mode select itself does nothing with space). The window may be
# placed again as it first shows, so its place is read each time round.
leave_title() {
  for _ in $(seq 30); do
    client
    "$xdrive" move $((cx + 300)) $((cy + 200))
    "$xdrive" key space
    for _ in 1 2 3 4 5; do is_viv && return 0; sleep 0.1; done
  done
  import -window root "$shots/failed-no-mode-select.png"
  fail "the mode select did not show"
}
# The Scenario icon's middle: the mode select's picture until a mode is
# chosen, when the play field is drawn over it.
icon=
mode_chosen() { [ "$(pixel 205 230)" != "$icon" ]; }
choose_scenario() {  # Enter on the mode select (Scenario lit), once
  icon=$(pixel 205 230)
  "$xdrive" key Return
  until_shown "the scenario" mode_chosen
}
# The same where no story can take a second Enter: again until it is taken,
# since a key just after a dialog has closed can go astray without a window
# manager.
choose_scenario_surely() {
  icon=$(pixel 205 230)
  for _ in $(seq 10); do
    "$xdrive" key Return
    for _ in $(seq 15); do mode_chosen && return 0; sleep 0.1; done
  done
  fail "Enter did not choose the scenario"
}
panel_grey() { [ "$(pixel 12 67)" = c0c0c0 ]; }  # the play field behind the panel
open_panel() {  # from the mode select: Free Battle, Enter, the panel up
  "$xdrive" key Right
  "$xdrive" key Return
  until_shown "the free-battle panel" panel_grey
}
clock() {  # the round clock's box, as the screen shows it now
  import -window root -crop 49x29+$((cx + 296))+$((cy + 19)) +repage "$work/clock.png"
  md5sum < "$work/clock.png"
}
ticking() {  # the round clock moves within 3 s
  local a b
  a=$(clock)
  for _ in $(seq 15); do sleep 0.2; b=$(clock); [ "$a" != "$b" ] && return 0; done
  return 1
}
# The clock box is painted as a story's wipe begins and as the round is
# built: the fight runs once it changes three times in a row, counting down.
fight_runs() {
  for _ in $(seq 20); do ticking && ticking && ticking && return 0; done
  import -window root "$shots/failed-no-fight.png"
  fail "the fight did not start"
}
