#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the suite,
# then the long soak under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
if [ -f tests/soak/CMakeLists.txt ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Release -DIRONVALE_SANITIZE=ON -DIRONVALE_BENCH=OFF
  cmake --build build-asan -j "$jobs" --target ironvale-soak ironvale-stage-soak
  ctest --test-dir build-asan --output-on-failure -L soak -j "$jobs"
fi
