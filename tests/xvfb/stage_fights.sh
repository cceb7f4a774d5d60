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
. "$(dirname "$0")/lib.sh"
settings "MENU=0"
printf '%s\n' "[CUSTOM]" "ANIMATION=ON" "SHOW_STORY=OFF" "WAIT=ON" "SOUND=ON" \
  "[REGIST]" "BOSS=VENDREL DEFEATED" >> "$prog/RURUVO.ini"

# The stage pictures on the panel, in the panel's own pixels; the panel
# lies at (38, 71) of the client area.
stage_x=(392 476 392 476 392 476) stage_y=(58 58 114 114 170 170)
names=(sea street building-site train monster-forest bridge)
for stage in "$@"; do
  i=$((stage - 1))
  start
  leave_title
  open_panel
  for _ in 1 2; do
    "$xdrive" click $((cx + 38 + stage_x[i] + 38)) $((cy + 71 + stage_y[i] + 26)); sleep 0.7
  done
  "$xdrive" key Return              # Ok: the bout
  fight_runs
  sleep 3                           # some fighting, the stage animating behind
  "$xdrive" key Right; sleep 0.8; "$xdrive" key x; sleep 0.6
  shoot_client "$shots/fight-$stage-${names[i]}.png"
  kill -0 "$game" 2>/dev/null || fail "the game ended on stage $stage"
  kill -9 "$game"; wait "$game" 2>/dev/null || true
done
echo "stage fights: all shot"
