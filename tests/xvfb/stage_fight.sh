#!/usr/bin/env bash
# A free bout on one stage in a real X display: from the title through the
# mode select and the free-battle panel (the boss's stage unlocked) to the
# fight, with screenshots of the fight as its stage animates.
#
# usage: stage_fight.sh PROGRAM_FOLDER XDRIVE SHOTS STAGE   (run under xvfb-run)
set -euo pipefail
src=$1 xdrive=$2 shots=$3 stage=$4
mkdir -p "$shots"
work=$(mktemp -d /tmp/ironvale-xvfb-XXXXXX)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -m 700 "$work/run"
caption="アイアンベイル for Windows95(ver.R1.20)"
fail() { echo "FAIL: $*" >&2; cat "$work/game.log" >&2 2>/dev/null; "$xdrive" find Ironvale >&2 || true; exit 1; }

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
  echo "[REGIST]"
  echo "BOSS=VENDREL DEFEATED"
} > "$prog/RURUVO.ini"

"$prog/ironvale" > "$work/game.log" 2>&1 &
game=$!
found=""
for _ in $(seq 100); do found=$("$xdrive" find "$caption") && break; sleep 0.1; done
[ -n "$found" ] || fail "no main window"
read -r _ x y _ _ <<< "$found"
shoot() { import -window root -crop 700x500+$((x - 10))+$((y - 10)) +repage "$shots/$1"; }
sleep 1.5
"$xdrive" move $((x + 300)) $((y + 200)); sleep 0.3
"$xdrive" key space; sleep 1.5                       # the title gives way to the mode select
"$xdrive" click $((x + 10 + 427)) $((y + 65 + 163)); sleep 3   # Free Battle
# The stage's thumbnail on the panel: stages 5 and 6 are the bottom row.
col=$(( (stage - 1) % 2 )) row=$(( (stage - 1) / 2 ))
"$xdrive" click $((x + 38 + 392 + 84 * col + 38)) $((y + 71 + 58 + 56 * row + 26)); sleep 1
shoot "stage$stage-panel.png"
"$xdrive" key Return                                  # Ok
# The VS intro, the round banner and FIGHT, then the round under way.
sleep 14
shoot "stage$stage-fight-1.png"
"$xdrive" key Right; sleep 1.5
shoot "stage$stage-fight-2.png"
sleep 1.5
shoot "stage$stage-fight-3.png"
kill -0 "$game" 2>/dev/null || fail "the game ended"
echo "stage $stage fight: screenshots taken"
