#!/usr/bin/env bash
# Sets up the machine, builds everything and runs all tests.
#   GAME_SANITIZE=1  build and test under AddressSanitizer and UndefinedBehaviorSanitizer
#   BUILD_DIR=DIR    build folder (default build, or build-asan with GAME_SANITIZE=1)
#   JOBS=N           parallel build and test jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
sanitize="${GAME_SANITIZE:-0}"
if [ "$sanitize" = "1" ]; then
  build="${BUILD_DIR:-build-asan}"
  flags=(-DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
else
  build="${BUILD_DIR:-build}"
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
cmake -S . -B "$build" -G Ninja -DGAME_WERROR="$werror" "${flags[@]}" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
ctest --test-dir "$build" -j "${JOBS:-$(nproc)}" --output-on-failure
