#!/usr/bin/env bash
# The option dialogs in a real X display: F2 on the mode select opens the key
# dialog; Esc, Enter, Space and a keypad key pressed in it bind keys while it
# stays open; Ok stores the keys under KEYBOAD; Alt+C cancels, storing
# nothing; Game > Ranking opens the ranking view with the stored rows. Saves
# a screenshot of each into SHOTS.
#
# usage: dialogs_window.sh PROGRAM_FOLDER XDRIVE SHOTS   (on an X display)
set -euo pipefail
src=$1 xdrive=$2 shots=$3
. "$(dirname "$0")/lib.sh"
keys="Key customise"
ranking="Ranking for 'Scenario Mode'"
{
  echo "[MIDI]"
  music
  echo "[KEYBOAD]"
  i=0; for k in 38 40 37 39 88 90 27; do echo " $i= $k"; i=$((i + 1)); done
  echo "[SCORE]"
  i=0
  for row in "Aki:9300:5:26/12/01" "ドリック:7200:4:26/12/02" "Ben:5100:3:26/12/03" "Cai:2000:2:26/12/04" "Dee:900:1:26/12/05"; do
    IFS=: read -r name score stage date <<< "$row"
    printf 'R%dNAME=%s\nR%dSCORE= %s\nR%dSTAGE= %s\nR%dDATE=%s\n' $i "$name" $i "$score" $i "$stage" $i "$date"
    i=$((i + 1))
  done
} > "$prog/RURUVO.ini"

gone_window() {  # wait until no window has the title
  for _ in $(seq 50); do "$xdrive" find "$1" > /dev/null || return 0; sleep 0.1; done
  return 1
}
begin() {  # starts and leaves the title for the mode select
  start
  leave_title
}
still_open() { "$xdrive" find "$keys" > /dev/null || fail "the key dialog closed after $1"; }

# --- F2 opens the key dialog; keys bind, the dialog stays; Ok stores them ----
begin
"$xdrive" key F2
read -r _ kx ky kw kh <<< "$(wait_for "$keys")" || fail "F2 did not open the key dialog"
[ "${kw}x$kh" = "375x193" ] || fail "the key dialog is ${kw}x$kh"
sleep 0.3
shoot_window "$keys" key-customise-open.png
option() {  # clicks action N's button: left column 0..3, right column 4..6
  local n=$1 left=104 top=$((60 + 32 * $1))
  [ "$n" -ge 4 ] && left=256 top=$((92 + 32 * (n - 4)))
  "$xdrive" click $((kx + left + 10)) $((ky + top + 10))
  sleep 0.4
}
option 6  # Pause
"$xdrive" key Escape; sleep 0.4
still_open Escape
option 0  # Jump
"$xdrive" key Return; sleep 0.4
still_open Return
option 1  # Duck
"$xdrive" key space; sleep 0.4
still_open Space
option 5  # Kick
"$xdrive" key KP_Multiply; sleep 0.4
still_open "the keypad's *"
shoot_window "$keys" key-customise-bound.png
before=$(md5sum < "$prog/RURUVO.ini")
"$xdrive" click $((kx + 252 + 54)) $((ky + 8 + 12))  # Ok
gone_window "$keys" || fail "Ok did not close the key dialog"
sleep 0.3
ini=$(tr -d '\r' < "$prog/RURUVO.ini" | sed 's/ *$//')
want=$(printf '[KEYBOAD]\n 0= 13\n 1= 32\n 2= 37\n 3= 39\n 4= 88\n 5= 106\n 6= 27')
got=$(sed -n '/^\[KEYBOAD\]/,/^$/p' <<< "$ini" | head -8)
[ "$got" = "$want" ] || fail "Ok stored: $got"
kill -9 "$game"; wait "$game" 2>/dev/null || true

# --- Cancel, by its access key, keeps the keys and the file ------------------
begin
before=$(md5sum < "$prog/RURUVO.ini")
"$xdrive" key F2
read -r _ kx ky _ _ <<< "$(wait_for "$keys")" || fail "F2 did not open the key dialog again"
sleep 0.3
"$xdrive" key x; sleep 0.3
still_open X
"$xdrive" key "Alt_L+c"  # the one key the dialog keeps: Alt with an access key
gone_window "$keys" || fail "Alt+C (Cancel) did not close the key dialog"
[ "$(md5sum < "$prog/RURUVO.ini")" = "$before" ] || fail "Cancel wrote the settings file"

# --- Game > Ranking opens the ranking view -----------------------------------
"$xdrive" key "Alt_L+g"; sleep 0.4; "$xdrive" key r
read -r _ _ _ rw rh <<< "$(wait_for "$ranking")" || fail "Game > Ranking did not open the view"
[ "${rw}x$rh" = "476x234" ] || fail "the ranking view is ${rw}x$rh"
shoot_window "$ranking" ranking.png
"$xdrive" key Return
gone_window "$ranking" || fail "Enter did not close the ranking view"
kill -9 "$game"; wait "$game" 2>/dev/null || true
echo "dialogs window: all checks passed"
