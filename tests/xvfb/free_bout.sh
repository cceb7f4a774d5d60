#!/usr/bin/env bash
# A free bout against each opponent given, in a real X display: the title,
# the mode select, Free Battle, the opponent's and its stage's thumbnails,
# Ok, then a few seconds of the fight with the hero walking in and striking.
# Checks that the window comes through the VS intro into the fight, and
# saves screenshots of the panel and the fight into SHOTS as
# free-bout-<n>-*.png.
#
# usage: free_bout.sh PROGRAM_FOLDER XDRIVE SHOTS OPPONENT...   (on an X display)
set -euo pipefail
src=$(cd "$1" && pwd) xdrive=$2 shots=$3
shift 3
mkdir -p "$shots"
work=$(mktemp -d /tmp/ironvale-bout-XXXXXX)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -m 700 "$work/run"
caption="アイアンベイル for Windows95(ver.R1.20)"
fail() { echo "FAIL: $*" >&2; cat "$work/game.log" >&2 2>/dev/null; exit 1; }

prog=$work/prog
mkdir "$prog"
for f in "$src"/*; do
  b=$(basename "$f")
  case $b in ironvale) cp "$f" "$prog/" ;; RURUVO.ini) ;; *) ln -s "$f" "$prog/$b" ;; esac
done
{
  echo "[MIDI]"
  for n in $(seq 0 12); do printf 'BGM%2d=%s/m%d.mid\n' "$n" "$prog" "$n"; done
  echo "[MODE]"
  echo "MENU=0"
} > "$prog/RURUVO.ini"

main_window() {
  for _ in $(seq 100); do
    if out=$("$xdrive" find "$caption"); then echo "$out"; return 0; fi
    sleep 0.1
  done
  fail "no main window"
}
shoot() { import -window root -crop 636x427+$x+$y +repage "$shots/$1"; }

for n in "$@"; do
  "$prog/ironvale" > "$work/game.log" 2>&1 &
  game=$!
  main_window > /dev/null
  sleep 1.5
  read -r _ x y _ _ <<< "$(main_window)"
  "$xdrive" move $((x + 300)) $((y + 200))
  sleep 0.3
  "$xdrive" key space; sleep 1        # leave the title
  "$xdrive" key Right; sleep 0.3      # Free Battle
  "$xdrive" key Return; sleep 2       # the panel
  # The thumbnails: opponent n and its own stage, in window coordinates
  # (the menu bar 19 px high, PP at 10,65 below it, the panel at 28,6 on PP).
  "$xdrive" click $((x + 70 + 36 * (n - 1))) $((y + 350)); sleep 0.5
  stage_x=(0 468 552 468 552 468 552) stage_y=(0 174 174 230 230 286 286)
  "$xdrive" click $((x + ${stage_x[$n]})) $((y + ${stage_y[$n]})); sleep 0.8
  shoot "free-bout-$n-panel.png"
  "$xdrive" click $((x + 510)) $((y + 350)); sleep 9   # Ok: the VS intro, the banners, FIGHT
  shoot "free-bout-$n-fight.png"
  cmp -s "$shots/free-bout-$n-panel.png" "$shots/free-bout-$n-fight.png" && fail "Ok did not start the bout"
  # The hero walks in and strikes.
  for _ in 1 2 3 4 5 6; do "$xdrive" key Right; "$xdrive" key Right; "$xdrive" key x; sleep 0.4; done
  shoot "free-bout-$n-fighting.png"
  sleep 1.5
  "$xdrive" key z
  shoot "free-bout-$n-fighting-2.png"
  kill -0 "$game" 2>/dev/null || fail "the game ended during the bout against opponent $n"
  kill -9 "$game"; wait "$game" 2>/dev/null || true
done
echo "free bouts: all ran"
