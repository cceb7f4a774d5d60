#!/usr/bin/env bash
# The real game against kills and damaged pictures: SIGTERM and SIGINT end it
# with status 0 and store what a close answered Yes stores, leaving every
# other key as it was; a missing or damaged sheet is named in the message,
# found at start-up, and the game ends with status 1 when it is dismissed; a
# sheet that goes missing after the start ends the same way when the
# free-battle panel first needs it.
#
# usage: hardening.sh PROGRAM_FOLDER XDRIVE SHOTS   (run under xvfb-run)
set -euo pipefail
src=$1 xdrive=$2 shots=$3
. "$(dirname "$0")/lib.sh"

ended_with() {  # ended_with STATUS: the game ends, with that exit status
  gone || fail "the game did not end"
  local s=0
  wait "$game" || s=$?
  [ "$s" = "$1" ]
}
kept='[KEYBOAD]
 0= 38
 6= 27
[SCORE]
R0NAME=Dorrik
R0SCORE= 1200
[REGIST]
BOSS=somewhere'
with_kept() {  # settings MODE-LINE..., then the keys a close must leave alone
  settings "$@"
  printf '%s\n' "$kept" >> "$prog/RURUVO.ini"
}
check_close_writes() {  # what: the close's six keys written, the rest as it was
  local ini
  ini=$(tr -d '\r' < "$prog/RURUVO.ini")
  for want in "MENU=1" "FLASH=0" "ANIMATION=OFF" "SHOW_STORY=OFF" "WAIT=OFF" "SOUND=OFF"; do
    grep -q "^$want *$" <<< "$ini" || fail "$1 did not store $want: $(tr -s ' ' <<< "$ini")"
  done
  while IFS= read -r line; do
    grep -qxF -- "$line" <<< "$ini" || fail "$1 lost the line '$line'"
  done <<< "$kept"
}
dismiss() {  # Enter on the message box titled Ironvale
  wait_for Ironvale > /dev/null || fail "no message"
  sleep 0.3
  "$xdrive" key Return
}

# --- SIGTERM at the title ----------------------------------------------------
with_kept "MENU=1" "FLASH=7"
start
main_window > /dev/null
sleep 1
kill -TERM "$game"
ended_with 0 || fail "SIGTERM did not end the game with status 0"
check_close_writes SIGTERM

# --- SIGINT while the quit question is up ------------------------------------
with_kept "MENU=1" "FLASH=7"
start
main_window > /dev/null
sleep 1
for _ in 1 2 3; do
  "$xdrive" close "$caption"
  for _ in $(seq 20); do "$xdrive" find Ironvale > /dev/null && break 2; sleep 0.1; done
done
"$xdrive" find Ironvale > /dev/null || fail "the close did not ask"
kill -INT "$game"
ended_with 0 || fail "SIGINT did not end the game with status 0"
check_close_writes SIGINT

# --- a deleted THUMBS.png and a damaged FACE.png, found at start-up ---------
settings "MENU=0"
rm "$prog/THUMBS.png" "$prog/FACE.png"
head -c 5000 "$src/FACE.png" > "$prog/FACE.png"
before=$(md5sum < "$prog/RURUVO.ini")
start
dismiss
ended_with 1 || fail "a missing sheet did not end the game with status 1"
grep -qF "$prog/THUMBS.png" "$work/game.log" || fail "THUMBS.png not named"
grep -qF "$prog/FACE.png" "$work/game.log" || fail "FACE.png not named"
"$xdrive" find "$caption" > /dev/null && fail "the main window showed"
[ "$(md5sum < "$prog/RURUVO.ini")" = "$before" ] || fail "a missing sheet wrote the settings file"
ln -sf "$src/FACE.png" "$prog/FACE.png"

# --- THUMBS.png deleted while the game runs: the free-battle panel ----------
ln -s "$src/THUMBS.png" "$prog/THUMBS.png"
settings "MENU=0"
start
read -r _ x y _ _ <<< "$(main_window)"
"$xdrive" move $((x + 300)) $((y + 200))
sleep 1.5
rm "$prog/THUMBS.png"
"$xdrive" key space; sleep 1      # the mode select
"$xdrive" key Right; sleep 0.3    # Free Battle
"$xdrive" key Return              # the panel opens
dismiss
ended_with 1 || fail "THUMBS.png missing at the panel did not end the game with status 1"
grep -qF "$prog/THUMBS.png" "$work/game.log" || fail "THUMBS.png not named at the panel"
echo "hardening: all checks passed"
