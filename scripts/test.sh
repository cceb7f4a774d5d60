#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the suite,
# and the long soak under AddressSanitizer and UBSan. The sanitizer build
# and soak go on behind the main build and the suite, which mostly waits on
# real windows.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
jobs=$(nproc)
sanitized() {
  # Behind the rest: the real-window tests answer to a clock.
  set -euo pipefail
  renice -n 10 -p "$BASHPID" > /dev/null
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Release -DIRONVALE_SANITIZE=ON -DIRONVALE_BENCH=OFF
  cmake --build build-asan -j "$jobs" --target ironvale-soak ironvale-stage-soak
  ctest --test-dir build-asan --output-on-failure -L soak -j "$jobs"
}
soak=
if [ -f tests/soak/CMakeLists.txt ]; then
  mkdir -p build-asan
  # A group of its own, so that a failing main build takes it down too.
  export -f sanitized
  export jobs
  setsid bash -c sanitized > build-asan/soak.log 2>&1 &
  soak=$!
  trap 'kill -- -"$soak" 2>/dev/null || true' EXIT
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
# Twice as many tests as processors: the real-window ones mostly wait. The
# soak runs once, in the sanitized build, which checks all it checks here.
suite=0
ctest --test-dir build --output-on-failure -j "$((jobs * 2))" ${soak:+-LE soak} || suite=$?
if [ -n "$soak" ]; then
  sanitizer=0
  wait "$soak" || sanitizer=$?
  echo "--- the soak under AddressSanitizer and UBSan ---"
  cat build-asan/soak.log
  [ "$sanitizer" = 0 ] || { echo "the sanitized soak failed" >&2; exit "$sanitizer"; }
fi
exit "$suite"
