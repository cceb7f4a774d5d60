#!/usr/bin/env bash
# A free bout on each stage given in a real X display (the boss's
# stage unlocked by the settings file): the mode select, the free-battle
# panel's stage picture and Ok, then the fight a few seconds after FIGHT,
# with the stage animating behind the fighters.
# Saves a screenshot of each fight into SHOTS.
#
# usage: stage_fights.sh PROGRAM_FOLDER XDRIVE SHOTS STAGE...   (on an X display)
set -euo pipefail
src=$1 xdrive=$2 shots=$3
shift 3
mkdir -p "$shots"
work=$(mktemp -d /tmp/ironvale-xvfb-XXXXXX)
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
  echo "[MODE]"; echo "MENU=0"
  echo "[CUSTOM]"; echo "ANIMATION=ON"; echo "SHOW_STORY=OFF"; echo "WAIT=ON"; echo "SOUND=ON"
  echo "[REGIST]"; echo "BOSS=VENDREL DEFEATED"
} > "$prog/RURUVO.ini"

wait_for() {
  for _ in $(seq 300); do
    if out=$("$xdrive" find "$1"); then echo "$out"; return 0; fi
    sleep 0.1
  done
  return 1
}

# The stage pictures on the panel, in the panel's own pixels; the panel
# lies at (38, 71) of the client area.
stage_x=(392 476 392 476 392 476) stage_y=(58 58 114 114 170 170)
names=(sea street building-site train monster-forest bridge)
for stage in "$@"; do
  i=$((stage - 1))
  "$prog/ironvale" > "$work/game.log" 2>&1 &
  game=$!
  found=$(wait_for "$caption") || fail "no main window for stage $((i + 1))"
  read -r _ x y _ _ <<< "$found"
  sleep 2.5
  "$xdrive" move $((x + 300)) $((y + 200)); sleep 0.3
  "$xdrive" key space; sleep 1      # the title gives way to the mode select
  "$xdrive" key Right; sleep 0.3    # Free Battle
  "$xdrive" key Return; sleep 4     # the panel, settled before its pictures take clicks
  for _ in 1 2; do 
    "$xdrive" click $((x + 38 + stage_x[i] + 38)) $((y + 71 + stage_y[i] + 26)); sleep 0.7
  done
  "$xdrive" key Return              # Ok: the bout
  sleep 14                          # the VS intro, the round banner, FIGHT, then some fighting
  "$xdrive" key Right; sleep 0.8; "$xdrive" key x; sleep 0.6
  import -window root -crop 636x427+"$x"+"$y" +repage "$shots/fight-$((i + 1))-${names[i]}.png"
  kill -0 "$game" 2>/dev/null || fail "the game ended on stage $((i + 1))"
  kill -9 "$game"; wait "$game" 2>/dev/null || true
  sleep 1
done
echo "stage fights: all shot"
