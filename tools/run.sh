#!/usr/bin/env bash
# Sets up the machine, builds the game and plays it headless on its built-in
# scenes (the demo script unless --script is given). Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target game
exec ./build/game "$@"
