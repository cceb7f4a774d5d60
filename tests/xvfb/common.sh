# What the real-window tests share, sourced after their arguments are read
# (src, xdrive, shots): a work folder removed at the end, a real X window
# whatever platform the rest of the suite runs on, a program folder of their
# own, and the helpers that start the game and find its windows.
mkdir -p "$shots"
work=$(mktemp -d /tmp/ironvale-xvfb-XXXXXX)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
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
shoot_window() {
  local found
  found=$(wait_for "$1") || fail "no window $1"
  sleep 0.3
  import -window "${found%% *}" "$shots/$2"
}
