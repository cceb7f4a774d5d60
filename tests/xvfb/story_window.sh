#!/usr/bin/env bash
# A scenario run in a real X display: from the mode select into Viv-Ivuvavu's
# pre-fight scene, its balloons on the black field, the blinds wipe opening
# on the stage and the bout's VS intro and fight; then a click on the play
# field skipping the scene (RUN picks one). The first opponent is drawn at
# random, so the run starts again until she comes up. Saves the screens
# into SHOTS.
#
# usage: story_window.sh PROGRAM_FOLDER XDRIVE SHOTS whole|skipped   (on an X display)
set -euo pipefail
src=$1 xdrive=$2 shots=$3 run=$4
mkdir -p "$shots"
work=$(mktemp -d /tmp/ironvale-story-XXXXXX)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -m 700 "$work/run"
caption="アイアンベイル for Windows95(ver.R1.20)"
fail() { echo "FAIL: $*" >&2; cat "$work/game.log" >&2 2>/dev/null; exit 1; }

# Our own program folder: the executable copied, the rest linked, and a
# settings file with the story on and the sound off.
prog=$work/prog
mkdir "$prog"
for f in "$src"/*; do
  b=$(basename "$f")
  case $b in ironvale) cp "$f" "$prog/" ;; RURUVO.ini) ;; *) ln -s "$f" "$prog/$b" ;; esac
done
{
  echo "[MIDI]"; for n in $(seq 0 12); do printf 'BGM%2d=%s/m%d.mid\n' "$n" "$prog" "$n"; done
  echo "[CUSTOM]"; echo "SHOW_STORY=ON"; echo "SOUND=OFF"; echo "ANIMATION=ON"; echo "WAIT=ON"
} > "$prog/RURUVO.ini"

# Viv-Ivuvavu's name plate as the status panel shows it.
convert "$src/DORBMP.png" -crop 138x22+0+1210 +repage "$work/plate.png"
convert -size 616x315 xc:black "$work/black.png"

game=
start() { "$prog/ironvale" > "$work/game.log" 2>&1 & game=$!; }
stop() { [ -n "$game" ] && kill -9 "$game" 2>/dev/null; wait "$game" 2>/dev/null || true; game=; }
wait_for() {
  for _ in $(seq 100); do
    if out=$("$xdrive" find "$1"); then echo "$out"; return 0; fi
    sleep 0.1
  done
  return 1
}
# The client area's top-left on the screen.
cx=0 cy=0
client() {
  local id child
  read -r id _ _ _ _ <<< "$(wait_for "$caption")" || fail "no main window"
  child=$(xwininfo -id "$id" -tree | awk '/ 636x427\+0\+/ {print $1; exit}')
  [ -n "$child" ] || fail "no 636x427 client area"
  read -r cx cy <<< "$(xwininfo -id "$child" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')"
}
shot() { import -window root -crop 636x427+$cx+$cy +repage "$1"; }
field() { convert "$1" -crop 616x315+10+65 +repage "$2"; }
# Pixels of the play field that are not black, and that are white.
nonblack() { field "$1" "$work/f.png"; compare -metric AE "$work/f.png" "$work/black.png" null: 2>&1 || true; }
white() { field "$1" "$work/f.png"; convert "$work/f.png" -fill black +opaque white -format '%[fx:int(mean*w*h+0.5)]' info:; }
is_viv() {
  import -window root -crop 138x22+$((cx + 446))+$cy +repage "$work/p.png"
  [ "$(compare -metric AE "$work/plate.png" "$work/p.png" null: 2>&1 || true)" -lt 40 ]
}
# A new run from the title; true once Viv-Ivuvavu is the first opponent.
scenario_against_viv() {
  for _ in $(seq ${ATTEMPTS:-24}); do
    start
    client
    sleep 1.5
    "$xdrive" move $((cx + 300)) $((cy + 200))
    "$xdrive" key space   # leaves the title
    sleep 1
    "$xdrive" key Return  # Scenario is lit on entry
    sleep 0.4
    if is_viv; then return 0; fi
    stop
  done
  return 1
}

# --- the whole pre-fight scene, the wipe and the bout -----------------------
if [ "$run" = whole ]; then
  scenario_against_viv || fail "Viv-Ivuvavu never came up"
  # Screens until the stage shows (the scene is about 17 s; a busy machine
  # stretches it), a minute at the most.
  t0=$(date +%s.%N)
  n=0
  while :; do
    f=$work/a-$(printf %03d $n).png
    shot "$f"
    n=$((n + 1))
    [ "$n" -gt 20 ] && [ "$(nonblack "$f")" -gt 180000 ] && break
    awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN{exit !(b - a > 60)}' && break
    sleep 0.1
  done
  balloon=-1 opened=-1 strips=-1
  for i in $(seq 0 $((n - 1))); do
    f=$work/a-$(printf %03d "$i").png
    nb=$(nonblack "$f")
    if [ "$balloon" -lt 0 ] && [ "$nb" -lt 60000 ] && [ "$(white "$f")" -gt 4000 ]; then balloon=$i; fi
    if [ "$balloon" -ge 0 ] && [ "$strips" -lt 0 ] && [ "$nb" -gt 40000 ] && [ "$nb" -lt 150000 ]; then strips=$i; fi
    if [ "$balloon" -ge 0 ] && [ "$nb" -gt 180000 ]; then opened=$i; break; fi
  done
  [ "$balloon" -ge 0 ] || fail "no balloon on a black field in the scene"
  [ "$opened" -gt "$balloon" ] || fail "the wipe never opened on the stage"
  echo "balloon first at frame $balloon, strips at $strips, the stage at $opened of $n"
  cp "$work/a-$(printf %03d "$balloon").png" "$shots/01-scene-balloon.png"
  [ "$strips" -ge 0 ] && cp "$work/a-$(printf %03d "$strips").png" "$shots/03-wipe.png"
  cp "$work/a-$(printf %03d "$opened").png" "$shots/04-stage-opened.png"
  # A moment of the scene with a wide or shouted balloon, for the record.
  for i in $(seq $((balloon + 20)) $((opened - 1))); do
    f=$work/a-$(printf %03d "$i").png
    [ -f "$f" ] || break
    if [ "$(white "$f")" -gt 6000 ]; then cp "$f" "$shots/02-scene-later.png"; break; fi
  done
  sleep 6
  shot "$shots/05-fight.png"
  [ "$(nonblack "$shots/05-fight.png")" -gt 180000 ] || fail "no fight on the stage"
  stop
fi

# --- a click on the play field skips the scene -------------------------------
if [ "$run" = skipped ]; then
  scenario_against_viv || fail "Viv-Ivuvavu never came up"
  sleep 2.5   # past the walk-in, in the caption's phase
  "$xdrive" click $((cx + 300)) $((cy + 200))
  sleep 2     # the 17-tick wipe is about a second
  shot "$shots/06-skipped.png"
  [ "$(nonblack "$shots/06-skipped.png")" -gt 180000 ] || fail "the click did not skip to the fight"
  stop
fi
echo "story window: the $run run passed"
