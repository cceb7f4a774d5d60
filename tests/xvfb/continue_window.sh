#!/usr/bin/env bash
# Esc on the quit question during the continue screen's countdown, in a real
# X display: the question closes on the key's press, and its release is no
# answer to the continue screen. The countdown runs on to game over with the
# continues unchanged; no continue is taken. Saves a screenshot into SHOTS.
#
# usage: continue_window.sh PROGRAM_FOLDER XDRIVE SHOTS CONTINUE_SHOW   (on an X display)
set -euo pipefail
src=$1 xdrive=$2 shots=$3 show=$4
. "$(dirname "$0")/lib.sh"
settings "MENU=0"
cp "$show" "$prog/continue-show"
"$prog/continue-show" > "$work/game.log" 2>&1 &
game=$!
said() { grep -q "^$1" "$work/game.log"; }
last_step() { grep -o '^countdown [0-9]*' "$work/game.log" | tail -n1 | cut -d' ' -f2; }
# Past the fade, when a key release would answer the screen.
until_shown "the countdown" said "countdown 1 credits 2"
ask_close
sleep 0.3
for _ in 1 2 3; do
  "$xdrive" key Escape
  sleep 0.5
  "$xdrive" find Ironvale > /dev/null || break
done
"$xdrive" find Ironvale > /dev/null && fail "Esc did not close the quit question"
asked_at=$(last_step)
until_shown "the end of the countdown" said "game over\|continued\|title"
said "continued" && fail "the release of Esc took a continue: $(tail -n3 "$work/game.log" | tr '\n' ' ')"
said "title" && fail "the release of Esc ended the run"
said "game over credits 2" || fail "no game over with two continues: $(tail -n3 "$work/game.log" | tr '\n' ' ')"
[ "$(last_step)" -gt "$asked_at" ] || fail "the countdown did not run on after the question (step $asked_at)"
client
shoot_client "$shots/game-over-after-quit-question.png"
echo "continue window: all checks passed"
