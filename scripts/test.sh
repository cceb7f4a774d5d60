#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the suite,
# and the long soak under AddressSanitizer and UBSan. The sanitizer build
# goes on while the suite runs, since the real-window tests mostly wait.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"

sanitized() {
  # Behind the suite: the real-window tests answer to a clock.
  renice -n 10 -p "$BASHPID" > /dev/null
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Release -DIRONVALE_SANITIZE=ON -DIRONVALE_BENCH=OFF
  cmake --build build-asan -j "$jobs" --target ironvale-soak ironvale-stage-soak
  ctest --test-dir build-asan --output-on-failure -L soak -j "$jobs"
}
soak=
if [ -f tests/soak/CMakeLists.txt ]; then
  sanitized > build/sanitized-soak.log 2>&1 &
  soak=$!
fi
suite=0
ctest --test-dir build --output-on-failure -j "$jobs" || suite=$?
if [ -n "$soak" ]; then
  sanitizer=0
  wait "$soak" || sanitizer=$?
  echo "--- the soak under AddressSanitizer and UBSan ---"
  cat build/sanitized-soak.log
  [ "$sanitizer" = 0 ] || { echo "the sanitized soak failed" >&2; exit "$sanitizer"; }
fi
exit "$suite"
