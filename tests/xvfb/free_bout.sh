#!/usr/bin/env bash
# A free bout against each opponent given, in a real X display: the title,
# the mode select, Free Battle, the opponent's and its stage's thumbnails,
# Ok, then the fight with the hero walking in and striking on the shipped
# keys. Checks that the window comes through the VS intro into the fight and
# that a strike lands (the score on the status panel rises), and saves screenshots of the panel and the fight into SHOTS as
# free-bout-<n>-*.png.
#
# usage: free_bout.sh PROGRAM_FOLDER XDRIVE SHOTS OPPONENT...   (on an X display)
set -euo pipefail
src=$(cd "$1" && pwd) xdrive=$2 shots=$3
shift 3
. "$(dirname "$0")/lib.sh"
settings "MENU=0"
# The keys as the program folder ships them: jump, duck, left, right, punch
# (X), kick (Z), pause.
printf '%s\n' "[KEYBOAD]" " 0= 38" " 1= 40" " 2= 37" " 3= 39" " 4= 88" " 5= 90" " 6= 27" >> "$prog/RURUVO.ini"
score() {  # the seven score digits on the status panel, as the screen shows them
  import -window root -crop 105x18+$((cx + 506))+$((cy + 398)) +repage "$work/score.png"
  md5sum < "$work/score.png"
}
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
  # The hero strikes until a blow lands: every clean hit on the opponent
  # adds to the score. He throws his shot (Duck held, Punch, then forward),
  # which crosses the field, towards either side, and punches and kicks.
  # Each key is held over a few frame ticks, even on a loaded machine whose
  # ticks come late; the shot's two keys go together, as it needs them
  # within one frame.
  before=$(score) hit=
  for i in $(seq 40); do
    for forward in Right Left; do
      "$xdrive" press Down; sleep 0.2
      "$xdrive" key "x+$forward" 100
      "$xdrive" release Down; sleep 0.3
    done
    "$xdrive" key x 250
    "$xdrive" key z 250
    [ "$(score)" != "$before" ] && { hit=1; break; }
    kill -0 "$game" 2>/dev/null || break
  done
  shoot "free-bout-$n-fighting.png"
  [ -n "$hit" ] || fail "no strike landed on opponent $n: the score stayed as it was"
  kill -0 "$game" 2>/dev/null || fail "the game ended during the bout against opponent $n"
  kill -9 "$game"; wait "$game" 2>/dev/null || true
done
echo "free bouts: all ran"
