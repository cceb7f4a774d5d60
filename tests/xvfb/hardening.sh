#!/usr/bin/env bash
# The real game against kills and damaged pictures: SIGTERM and SIGINT end it
# with status 0 and store what a close answered Yes stores, leaving every
# other key as it was; a missing or damaged sheet is named in the message,
# found at start-up, and the game ends with status 1 when it is dismissed; a
# sheet that goes missing after the start ends the same way when the
# free-battle panel first needs it; Esc still pauses and resumes a fight
# after the music changer and a menu closed with Esc; the free-battle panel
# answers Tab, its access keys and the arrows.
#
# usage: hardening.sh PROGRAM_FOLDER XDRIVE SHOTS   (on an X display)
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
dismiss() {  # Enter on the message box titled Ironvale, until the game has ended
  wait_for Ironvale > /dev/null || fail "no message"
  for _ in 1 2 3 4 5; do
    sleep 0.3
    "$xdrive" key Return
    for _ in $(seq 20); do kill -0 "$game" 2>/dev/null || return 0; sleep 0.1; done
  done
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
sleep 1.5
for _ in 1 2 3 4 5; do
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
leave_title
rm "$prog/THUMBS.png"
"$xdrive" key Right               # Free Battle
"$xdrive" key Return              # the panel opens
dismiss
ended_with 1 || fail "THUMBS.png missing at the panel did not end the game with status 1"
grep -qF "$prog/THUMBS.png" "$work/game.log" || fail "THUMBS.png not named at the panel"
# --- Esc reaches the fight after the music changer and a menu closed by Esc --
ln -s "$src/THUMBS.png" "$prog/THUMBS.png"
settings "MENU=0"
printf '[KEYBOAD]\n 0= 38\n 1= 40\n 2= 37\n 3= 39\n 4= 88\n 5= 90\n 6= 27\n[CUSTOM]\nSHOW_STORY=OFF\n' >> "$prog/RURUVO.ini"
# The word PAUSE over the play field, exactly as the MOJI sheet's picture and
# mask draw it at (220, 80) of the play field (10, 65).
convert "$src/MOJI.png" -crop 200x68+0+0 +repage "$work/pause.png"
convert "$src/MOJI.png" -crop 200x68+0+68 +repage -negate "$work/pause-inside.png"
word_is() {  # word_is shown|gone: so within 2 s
  local max
  for _ in $(seq 10); do
    import -window root -crop 200x68+$((cx + 230))+$((cy + 145)) +repage "$work/word.png"
    max=$(convert "$work/word.png" "$work/pause.png" -compose difference -composite \
          "$work/pause-inside.png" -compose darken -composite -format '%[max]' info:)
    if [ "$max" = 0 ]; then [ "$1" = shown ] && return 0; else [ "$1" = gone ] && return 0; fi
    sleep 0.2
  done
  return 1
}
start
leave_title
"$xdrive" key F3                          # the music changer
wait_for "BGM changer for Ironvale" > /dev/null || fail "F3 did not open the music changer"
sleep 0.5
for _ in 1 2 3; do                        # ... cancelled
  "$xdrive" key Escape; sleep 0.5
  "$xdrive" find "BGM changer for Ironvale" > /dev/null || break
done
"$xdrive" find "BGM changer for Ironvale" > /dev/null && fail "Esc did not cancel the music changer"
sleep 0.5
choose_scenario_surely                    # its story scenes off: the first bout
fight_runs
for _ in 1 2 3; do
  "$xdrive" key Escape
  word_is shown && break
done
word_is shown || fail "Esc did not pause the fight"
# Paused, so the round cannot end while the menu is tried.
"$xdrive" click $((cx + 30)) $((cy - 10)); sleep 1  # the Game menu, by the mouse
"$xdrive" key Escape; sleep 0.5           # closes it; its title may stay lit
# Whether the bar takes one more Esc to let go is the toolkit's affair: one
# of the next two presses must resume (the fault ate them all, every time).
for _ in 1 2; do
  "$xdrive" key Escape
  word_is gone && break
done
word_is gone || fail "Esc did not resume the fight after a menu was closed with Esc"
for _ in 1 2; do
  "$xdrive" key Escape
  word_is shown && break
done
word_is shown || fail "Esc did not pause the fight again after a menu was closed with Esc"
import -window root -crop 700x500+$((cx - 10))+$((cy - 29)) +repage "$shots/fight-paused-after-menu.png"
kill -9 "$game"; gone

# --- the free-battle panel from the keyboard ---------------------------------
settings "MENU=0"
shot() {  # shot X Y W H: a region of the client area, as a checksum
  import -window root -crop "$3x$4+$((cx + $1))+$((cy + $2))" +repage "$work/region.png"
  md5sum < "$work/region.png"
}
start
leave_title
open_panel                                  # the main window focused
sleep 1
level=$(shot 200 390 130 35)                # LEVEL on the status panel
stages=$(shot 430 130 170 170)              # the stage thumbnails
"$xdrive" key Tab; sleep 0.3                # the strength bar
"$xdrive" key Right; sleep 0.5              # one step harder
[ "$(shot 200 390 130 35)" != "$level" ] || fail "Tab and Right did not move the strength bar"
"$xdrive" key "Alt_L+s"; sleep 0.3          # "&Stage Select": the stage bar
"$xdrive" key Right; sleep 0.5
[ "$(shot 430 130 170 170)" != "$stages" ] || fail "Alt+S and Right did not move the stage bar"
import -window root -crop 700x500+$((cx - 10))+$((cy - 29)) +repage "$shots/panel-keyboard.png"
kill -9 "$game"; gone
echo "hardening: all checks passed"
