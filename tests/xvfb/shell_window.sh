#!/usr/bin/env bash
# The main window in a real X display: its fixed 636x427 client area, its
# caption, the menus in English and Japanese, the quit question on a close
# (No keeps the window, Yes writes MODE and CUSTOM), Game > Exit writing
# nothing, and the first-run welcome. Saves a screenshot of each menu and
# dialog into SHOTS.
#
# usage: shell_window.sh PROGRAM_FOLDER XDRIVE SHOTS   (on an X display)
set -euo pipefail
src=$1 xdrive=$2 shots=$3
. "$(dirname "$0")/lib.sh"
shoot_main() {  # the main window and what opens over it
  read -r _ x y _ _ <<< "$(main_window)"
  import -window root -crop 700x500+$((x - 10))+$((y - 10)) +repage "$shots/$1"
}
# The three menus of the bar, one after the other (Right moves on to the
# next), each shot while it is open; the Help menu is left open.
menus() {
  "$xdrive" key "Alt_L+g"; sleep 0.5; shoot_main "menu-game-$1.png"
  "$xdrive" key Right; sleep 0.5; shoot_main "menu-option-$1.png"
  "$xdrive" key Right; sleep 0.5; shoot_main "menu-help-$1.png"
}

# A fresh start for each sequence of menu keys: without a window manager the
# keys after a menu or a dialog has closed do not reliably reach the window.
# begin [SETTING...]: starts with those MODE lines, the title up.
begin() {
  settings "$@"
  start
  main_window > /dev/null
  sleep 1.5
  read -r id x y w h <<< "$(main_window)"
  "$xdrive" move $((x + 300)) $((y + 200))
  sleep 0.3
}
say_yes() {  # Alt+Y on the question, until the program has ended
  for _ in 1 2 3; do
    "$xdrive" key "Alt_L+y"
    for _ in $(seq 20); do kill -0 "$game" 2>/dev/null || return 0; sleep 0.1; done
  done
  return 1
}

# --- the fixed size, the caption, the English menus, No to the close --------
begin "MENU=0"
[ "$(xprop -id "$id" _NET_WM_NAME)" = "_NET_WM_NAME(UTF8_STRING) = \"$caption\"" ] || fail "wrong caption"
xwininfo -id "$id" -tree | grep -q ' 636x427+0+' || fail "the client area is not 636x427"
hints=$(xprop -id "$id" WM_NORMAL_HINTS)
grep -q "minimum size: 636 by $h" <<< "$hints" && grep -q "maximum size: 636 by $h" <<< "$hints" ||
  fail "the window can be resized: $hints"
"$xdrive" resize "$caption" 800 600
sleep 0.5
read -r _ _ _ w2 h2 <<< "$(main_window)"
[ "${w2}x$h2" = "${w}x$h" ] || fail "a resize was not undone: ${w2}x$h2"
shoot_main main-title.png
before=$(md5sum < "$prog/RURUVO.ini")
ask_close
shoot_window "Ironvale" dialog-quit.png
"$xdrive" key Escape  # No
sleep 0.5
kill -0 "$game" 2>/dev/null || fail "No ended the program"
main_window > /dev/null
[ "$(md5sum < "$prog/RURUVO.ini")" = "$before" ] || fail "No wrote the settings file"
"$xdrive" key space  # any key leaves the title
sleep 1
shoot_main main-mode-select.png
menus en
kill -9 "$game"; gone

# --- Game > Exit asks and writes nothing ------------------------------------
begin "MENU=0"
leave_title
"$xdrive" key "Alt_L+g"; sleep 0.3; "$xdrive" key e  # Game > Exit
wait_for Ironvale > /dev/null || fail "Exit did not ask"
say_yes || fail "Exit did not end the program"
[ "$(md5sum < "$prog/RURUVO.ini")" = "$before" ] || fail "Exit wrote the settings file"

# --- the About box and the help window ---------------------------------------
begin "MENU=0"
leave_title
"$xdrive" key "Alt_L+h"; sleep 0.3; "$xdrive" key a  # Help > About
shoot_window "About of Ironvale for Windows" dialog-about.png
kill -9 "$game"; gone
begin "MENU=0"
leave_title
"$xdrive" key "Alt_L+h"; sleep 0.3; "$xdrive" key c  # Help > Contents
shoot_window "Ironvale Help" help-contents.png
kill -9 "$game"; gone

# --- the Japanese menus ------------------------------------------------------
begin "MENU=1"
leave_title
menus ja
kill -9 "$game"; gone

# --- the back-to-title question; Yes to the close writes MODE and CUSTOM ----
begin "MENU=1"
leave_title
"$xdrive" key "Alt_L+g"; sleep 0.3; "$xdrive" key t  # Game > Title
shoot_window Ironvale dialog-title.png
kill -9 "$game"; gone
begin "MENU=1" "FLASH=7"
ask_close
say_yes || fail "Yes did not end the program"
ini=$(tr -d '\r' < "$prog/RURUVO.ini")
for want in "MENU=1" "FLASH=0" "ANIMATION=OFF" "SHOW_STORY=OFF" "WAIT=OFF" "SOUND=OFF"; do
  grep -q "^$want *$" <<< "$ini" || fail "the close did not write $want: $(tr -s ' ' <<< "$ini")"
done
grep -q '^\[CUSTOM\]' <<< "$ini" || fail "no CUSTOM section"

# --- the first run: the welcome, and Quit saves nothing ---------------------
printf '[KEYBOAD]\n 0= 38\n' > "$prog/RURUVO.ini"
before=$(md5sum < "$prog/RURUVO.ini")
start
read -r _ wx wy _ _ <<< "$(wait_for "Message from Vendrel2000")" || fail "no welcome"
"$xdrive" move $((wx + 130)) $((wy + 60))
shoot_window "Message from Vendrel2000" dialog-welcome.png
"$xdrive" key "Alt_L+q"  # Quit
gone || fail "Quit did not end the program"
[ "$(md5sum < "$prog/RURUVO.ini")" = "$before" ] || fail "Quit wrote the settings file"
echo "shell window: all checks passed"
