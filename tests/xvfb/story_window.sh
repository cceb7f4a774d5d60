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
. "$(dirname "$0")/lib.sh"
# The story on and the sound off.
settings "MENU=0"
printf '%s\n' "[CUSTOM]" "SHOW_STORY=ON" "SOUND=OFF" "ANIMATION=ON" "WAIT=ON" >> "$prog/RURUVO.ini"
convert -size 616x315 xc:black "$work/black.png"
stop() { [ -n "$game" ] && kill -9 "$game" 2>/dev/null; wait "$game" 2>/dev/null || true; game=; }
field() { convert "$1" -crop 616x315+10+65 +repage "$2"; }
# Pixels of the play field that are not black, and that are white.
nonblack() { field "$1" "$work/f.png"; compare -metric AE "$work/f.png" "$work/black.png" null: 2>&1 || true; }
white() { field "$1" "$work/f.png"; convert "$work/f.png" -fill black +opaque white -format '%[fx:int(mean*w*h+0.5)]' info:; }
# A new run from the title; true once Viv-Ivuvavu is the first opponent.
scenario_against_viv() {
  # She comes up one time in six: 40 tries miss her once in 1,500 runs.
  for _ in $(seq ${ATTEMPTS:-40}); do
    start
    leave_title
    choose_scenario  # lit on entry; a second Enter would skip the scene
    sleep 0.2        # the scene's first tick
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
    shoot_client "$f"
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
  shoot_client "$shots/05-fight.png"
  [ "$(nonblack "$shots/05-fight.png")" -gt 180000 ] || fail "no fight on the stage"
  stop
fi

# --- a click on the play field skips the scene -------------------------------
if [ "$run" = skipped ]; then
  scenario_against_viv || fail "Viv-Ivuvavu never came up"
  sleep 2.5   # past the walk-in, in the caption's phase
  "$xdrive" click $((cx + 300)) $((cy + 200))
  # The 17-tick wipe is about a second; unskipped, the scene would go on for
  # 13 s more, so the stage must show well before that. On a loaded machine
  # the scene can start late, and a click in its first ticks is refused as
  # it should be, so one more follows each second and a half.
  clicked=$(date +%s.%N) clicks=1 last=$clicked
  since() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN{print b - a}'; }
  stage_shows() { shoot_client "$shots/06-skipped.png"; [ "$(nonblack "$shots/06-skipped.png")" -gt 180000 ]; }
  until stage_shows; do
    awk -v t="$(since "$clicked")" 'BEGIN{exit !(t < 8)}' || fail "the click did not skip to the fight"
    if awk -v t="$(since "$last")" 'BEGIN{exit !(t > 1.5)}'; then
      "$xdrive" click $((cx + 300)) $((cy + 200))
      clicks=$((clicks + 1)) last=$(date +%s.%N)
    fi
    sleep 0.1
  done
  echo "the stage showed $(since "$clicked") s after the first of $clicks clicks"
  stop
fi
echo "story window: the $run run passed"
