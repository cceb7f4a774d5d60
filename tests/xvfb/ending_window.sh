#!/usr/bin/env bash
# The ending in a real X window, from its start to its end: screenshots of
# its phases into SHOTS, the boss marker in the settings file once it is
# over, and the close that still asks. A second run closes during the
# ending: Yes ends the program before the marker is written. RUN picks one.
#
# usage: ending_window.sh PROGRAM_FOLDER ENDING_WINDOW XDRIVE SHOTS whole|closed   (on an X display)
set -euo pipefail
src=$1 exe=$2 xdrive=$3 shots=$4 run=$5
. "$(dirname "$0")/lib.sh"
cp "$exe" "$prog/ironvale"  # the test program in the game's place
# Ticks of 18 ms, three times the game's pace: every phase still lasts many
# ticks, and the whole ending takes under half a minute.
tick_ms=18
# The test program says when it stands after the boss: the ending's tick 0.
after_boss() {
  for _ in $(seq 500); do
    if grep -q '^after the boss' "$work/game.log"; then origin=$(date +%s%N); return 0; fi
    sleep 0.02
  done
  fail "the test program never stood after the boss"
}
# shoot_at TICK NAME: the client area once the ending has run that long.
shoot_at() {
  local ms=$(( $1 * tick_ms - ($(date +%s%N) - origin) / 1000000 ))
  if [ "$ms" -gt 0 ]; then sleep "$((ms / 1000)).$(printf %03d $((ms % 1000)))"; fi
  client
  shoot_client "$shots/$2"
}
marker() { tr -d '\r' < "$prog/RURUVO.ini" | grep -q '^BOSS=VENDREL DEFEATED'; }

# --- the whole ending --------------------------------------------------------
if [ "$run" = whole ]; then
  # Each shot in the middle of its phase: the caption rises to tick 93, holds
  # to 192 and leaves by 254; the pictures come in from 256 to 1098 beside
  # the roll; the band scrolls from there to 1367; the marker on 1461.
  settings "MENU=0"
  start "$tick_ms"
  main_window > /dev/null
  after_boss
  shoot_at 47 ending-01-epilogue-rising.png
  shoot_at 142 ending-02-epilogue-held.png
  shoot_at 223 ending-03-epilogue-leaving.png
  shoot_at 330 ending-04-first-picture.png
  shoot_at 716 ending-05-roll.png
  shoot_at 1025 ending-06-last-picture.png
  shoot_at 1244 ending-07-band-scrolls.png
  marker && fail "the marker was written before the end"
  for _ in $(seq 900); do marker && break; sleep 0.1; done
  marker || fail "the ending wrote no marker"
  sleep 1
  shoot_at 0 ending-08-credit.png
  # Nothing but the close answers: a key and a click change nothing.
  before=$(shoot_client png:- | md5sum)
  "$xdrive" key space; "$xdrive" click $((cx + 300)) $((cy + 200)); sleep 1
  [ "$(shoot_client png:- | md5sum)" = "$before" ] || fail "a key or click changed the ending"
  ask_close
  "$xdrive" key "Alt_L+y"
  gone || fail "Yes did not end the program"
  marker || fail "the close lost the marker"
  echo "ending window: the whole ending passed"
fi

# --- closed during the ending: no marker -----------------------------------
if [ "$run" = closed ]; then
  settings "MENU=0"
  start "$tick_ms"
  main_window > /dev/null
  after_boss
  sleep 6   # about 330 of its 1461 ticks
  ask_close
  "$xdrive" key "Alt_L+y"
  gone || fail "Yes did not end the program"
  marker && fail "a closed ending wrote the marker"
  echo "ending window: the close during it passed"
fi
