#!/usr/bin/env bash
# The ending in a real X window, from its start to its end: screenshots of
# its phases into SHOTS, the boss marker in the settings file once it is
# over, and the close that still asks. A second run closes during the
# ending: Yes ends the program before the marker is written. RUN picks one.
#
# usage: ending_window.sh PROGRAM_FOLDER ENDING_WINDOW XDRIVE SHOTS whole|closed   (on an X display)
set -euo pipefail
src=$1 exe=$2 xdrive=$3 shots=$4 run=$5
mkdir -p "$shots"
work=$(mktemp -d /tmp/ironvale-ending-XXXXXX)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -m 700 "$work/run"
caption="アイアンベイル for Windows95(ver.R1.20)"
fail() { echo "FAIL: $*" >&2; cat "$work/game.log" >&2 2>/dev/null; exit 1; }

# The program folder: the test program copied in (its folder is the
# program's folder), the build's pictures, sounds and help linked.
prog=$work/prog
mkdir "$prog"
for f in "$src"/*; do
  b=$(basename "$f")
  case $b in ironvale|RURUVO.ini) ;; *) ln -s "$f" "$prog/$b" ;; esac
done
cp "$exe" "$prog/ironvale"
settings() {
  { echo "[MIDI]"; for n in $(seq 0 12); do printf 'BGM%2d=%s/m%d.mid\n' "$n" "$prog" "$n"; done
    echo "[MODE]"; echo "MENU=0"; } > "$prog/RURUVO.ini"
}
# Ticks of 18 ms, three times the game's pace: every phase still lasts many
# ticks, and the whole ending takes under half a minute.
tick_ms=18
start() { "$prog/ironvale" "$tick_ms" > "$work/game.log" 2>&1 & game=$!; }
# The test program says when it stands after the boss: the ending's tick 0.
after_boss() {
  for _ in $(seq 500); do
    if grep -q '^after the boss' "$work/game.log"; then origin=$(date +%s%N); return 0; fi
    sleep 0.02
  done
  fail "the test program never stood after the boss"
}
main_window() {
  for _ in $(seq 100); do
    if out=$("$xdrive" find "$caption"); then echo "$out"; return 0; fi
    sleep 0.1
  done
  fail "no main window"
}
# shoot_at TICK NAME: the client area once the ending has run that long.
shoot_at() {
  local ms=$(( $1 * tick_ms - ($(date +%s%N) - origin) / 1000000 ))
  if [ "$ms" -gt 0 ]; then sleep "$((ms / 1000)).$(printf %03d $((ms % 1000)))"; fi
  read -r _ x y _ _ <<< "$(main_window)"
  import -window root -crop 636x427+$x+$y +repage "$shots/$2"
}
marker() { tr -d '\r' < "$prog/RURUVO.ini" | grep -q '^BOSS=VENDREL DEFEATED'; }
ask_close() {
  for _ in 1 2 3; do
    "$xdrive" close "$caption"
    for _ in $(seq 20); do "$xdrive" find Ironvale > /dev/null && return 0; sleep 0.1; done
  done
  fail "the close did not ask"
}
gone() { for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || return 0; sleep 0.1; done; return 1; }

# --- the whole ending --------------------------------------------------------
if [ "$run" = whole ]; then
  # Each shot in the middle of its phase: the caption rises to tick 93, holds
  # to 192 and leaves by 254; the pictures come in from 256 to 1098 beside
  # the roll; the band scrolls from there to 1367; the marker on 1461.
  settings
  start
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
  before=$(import -window root -crop 636x427+$x+$y +repage png:- | md5sum)
  "$xdrive" key space; "$xdrive" click $((x + 300)) $((y + 200)); sleep 1
  [ "$(import -window root -crop 636x427+$x+$y +repage png:- | md5sum)" = "$before" ] || fail "a key or click changed the ending"
  ask_close
  "$xdrive" key "Alt_L+y"
  gone || fail "Yes did not end the program"
  marker || fail "the close lost the marker"
  echo "ending window: the whole ending passed"
fi

# --- closed during the ending: no marker -----------------------------------
if [ "$run" = closed ]; then
  settings
  start
  main_window > /dev/null
  after_boss
  sleep 6   # about 330 of its 1461 ticks
  ask_close
  "$xdrive" key "Alt_L+y"
  gone || fail "Yes did not end the program"
  marker && fail "a closed ending wrote the marker"
  echo "ending window: the close during it passed"
fi
