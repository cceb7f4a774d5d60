#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
# Only what playing needs: the game and its program folder (pictures,
# sounds, help pages, settings), not the tests and benchmarks.
cmake --build build --target program_folder
exec build/ironvale/ironvale
