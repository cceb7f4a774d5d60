#!/usr/bin/env bash
# A fresh program folder, as the build lays it out: no welcome, the logo
# intro runs into the title, and the title plays the shipped tune.
#
# usage: fresh_folder.sh PROGRAM_FOLDER SHIPPED_SETTINGS XDRIVE SHOTS   (on an X display)
set -euo pipefail
src=$1 shipped=$2 xdrive=$3 shots=$4
. "$(dirname "$0")/lib.sh"
cp "$shipped" "$prog/RURUVO.ini"

# Which files the game opens tells which tune it plays. It is started from a
# folder that holds a Timidity configuration: nothing of that folder is read.
mkdir "$work/here"
echo "source other.cfg" > "$work/here/timidity.cfg"
echo "dir ." > "$work/here/other.cfg"
(cd "$work/here" && exec strace -f -qq -e trace=openat,open -o "$work/opened" "$prog/ironvale") > "$work/game.log" 2>&1 &
for _ in $(seq 400); do
  grep -q 'music/title\.mid' "$work/opened" 2>/dev/null && break
  "$xdrive" find "Message from Vendrel2000" > /dev/null 2>&1 && fail "the welcome asked for music"
  sleep 0.1
done
grep -q "music/title\.mid" "$work/opened" || { grep "\.mid\|RURUVO" "$work/opened" >&2; fail "the title tune was never opened"; }
"$xdrive" find "Message from Vendrel2000" > /dev/null 2>&1 && fail "the welcome asked for music"
grep -v 'music/title\.mid' "$work/opened" | grep -q '\.mid"' && fail "another tune was opened first"
grep -E 'AT_FDCWD, "[^/]|open\("[^/]' "$work/opened" >&2 && fail "a file of the folder it was started from was opened"
read -r _ x y _ _ <<< "$("$xdrive" find "$caption")" || fail "no main window"
sleep 2
import -window root -crop 656x447+$((x - 10))+$((y - 10)) +repage "$shots/fresh-title.png"
echo "fresh folder: the title plays its shipped tune"
