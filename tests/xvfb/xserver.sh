#!/usr/bin/env bash
# Runs a command on an X server of its own. Xvfb picks a free display itself
# and names it once it takes connections, so tests run side by side never
# race for one display.
#
# usage: xserver.sh COMMAND...
set -euo pipefail
dir=$(mktemp -d /tmp/ironvale-x-XXXXXX)
# -noreset: the scripts start the game again and again, and a server that
# resets as its last client leaves can turn the next one away.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$dir/display" >"$dir/log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 400); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$dir/log" >&2; echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$dir/display" ] || { echo "Xvfb named no display" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$dir/display")
"$@"
