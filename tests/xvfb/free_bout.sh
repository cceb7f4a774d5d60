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
. "$(dirname "$0")/lib.sh"
settings "MENU=0"
shoot() { shoot_client "$shots/$1"; }

for n in "$@"; do
  start
  leave_title
  open_panel
  # The thumbnails: opponent n and its own stage, in client coordinates
  # (PP at 10,65, the panel at 28,6 on PP).
  "$xdrive" click $((cx + 70 + 36 * (n - 1))) $((cy + 331)); sleep 0.5
  stage_x=(0 468 552 468 552 468 552) stage_y=(0 155 155 211 211 267 267)
  "$xdrive" click $((cx + ${stage_x[$n]})) $((cy + ${stage_y[$n]})); sleep 0.8
  shoot "free-bout-$n-panel.png"
  "$xdrive" click $((cx + 510)) $((cy + 331))   # Ok: the VS intro, the banners, FIGHT
  fight_runs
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
