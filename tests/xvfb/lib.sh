# Shared by the Xvfb scripts: a program folder of our own, and starting,
# finding and waiting for the real game. Expects src, xdrive and shots set.
mkdir -p "$shots"
work=$(mktemp -d /tmp/ironvale-xvfb-XXXXXX)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
# A real X window, whatever platform the rest of the suite runs on.
export XDG_RUNTIME_DIR=$work/run SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -m 700 "$work/run"
caption="アイアンベイル for Windows95(ver.R1.20)"
fail() { echo "FAIL: $*" >&2; cat "$work/game.log" >&2 2>/dev/null; exit 1; }

# A program folder of our own, so the build's settings file stays untouched:
# the executable copied (its folder is the program's folder), the rest linked.
prog=$work/prog
mkdir "$prog"
for f in "$src"/*; do
  b=$(basename "$f")
  case $b in ironvale) cp "$f" "$prog/" ;; RURUVO.ini) ;; *) ln -s "$f" "$prog/$b" ;; esac
done
music() { for n in $(seq 0 12); do printf 'BGM%2d=%s/m%d.mid\n' "$n" "$prog" "$n"; done; }
settings() {  # settings MENU-LINE...
  { echo "[MIDI]"; music; echo "[MODE]"; for l in "$@"; do echo "$l"; done; } > "$prog/RURUVO.ini"
}

start() {
  "$prog/ironvale" > "$work/game.log" 2>&1 &
  game=$!
}
wait_for() {  # wait_for TITLE: prints "id x y w h"
  for _ in $(seq 100); do
    if out=$("$xdrive" find "$1"); then echo "$out"; return 0; fi
    sleep 0.1
  done
  return 1
}
gone() {  # wait until the game has ended
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
main_window() { wait_for "$caption" || fail "no main window"; }
shoot_window() {
  local found
  found=$(wait_for "$1") || fail "no window $1"
  sleep 0.3
  import -window "${found%% *}" "$shots/$2"
}
