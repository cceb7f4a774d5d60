#!/usr/bin/env bash
# The high-score entry in a real X display: it shows the place and the score,
# takes a typed name, and its OK (Enter, the default button) stores the row
# in its place under SCORE. Saves a screenshot into SHOTS.
#
# usage: hiscore_window.sh PROGRAM_FOLDER XDRIVE SHOTS HISCORE_SHOW   (on an X display)
set -euo pipefail
src=$1 xdrive=$2 shots=$3 show=$4
. "$(dirname "$0")/lib.sh"
{
  echo "[SCORE]"
  i=0
  for row in "Aki:9300:5" "Ben:7200:4" "Cai:5100:3" "Dee:2000:2" "Eve:900:1"; do
    IFS=: read -r name score stage <<< "$row"
    printf 'R%dNAME=%s\nR%dSCORE= %s\nR%dSTAGE= %s\n' $i "$name" $i "$score" $i "$stage"
    i=$((i + 1))
  done
} > "$prog/RURUVO.ini"
cp "$show" "$prog/hiscore-show"
"$prog/hiscore-show" "$prog/" 6000 3 > "$work/game.log" 2>&1 &
game=$!
read -r _ hx hy hw hh <<< "$(wait_for "Hiscore!!")" || fail "no high-score entry"
[ "${hw}x$hh" = "225x199" ] || fail "the entry is ${hw}x$hh"
"$xdrive" move $((hx + 100)) $((hy + 100))
sleep 0.3
for k in Shift_L+r y o; do "$xdrive" key "$k"; sleep 0.1; done
sleep 0.3
shoot_window "Hiscore!!" hiscore-entry.png
"$xdrive" key Return
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "OK did not close the entry"
ini=$(tr -d '\r' < "$prog/RURUVO.ini" | sed 's/ *$//')
for want in "R2NAME=Ryo" "R2SCORE= 6000" "R2STAGE= 3" "R3NAME=Cai" "R4NAME=Dee" "RANK0= 0"; do
  grep -qx "$want" <<< "$ini" || fail "the entry did not store $want: $(tr '\n' ' ' <<< "$ini")"
done
grep -q "Eve" <<< "$ini" && fail "the fifth row was kept"
grep -qx "R2DATE=$(date +%y/%m/%d)" <<< "$ini" || fail "no date of today: $(grep R2DATE <<< "$ini")"
echo "hiscore entry: all checks passed"
