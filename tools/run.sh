#!/usr/bin/env bash
# Sets up the machine, builds the game and plays it headless.
#   bash tools/run.sh                  the tour, in real time (about a minute): the city
#                                      build's menus and a won level, then a dog run
#   bash tools/run.sh --campaign NAME  a build's whole campaign (city, dog or screens),
#                                      as fast as the machine allows
#   bash tools/run.sh ARGS...          the game with those arguments (--help lists them)
# The tour and the campaigns start from a fresh preference store.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target game

if [[ $# -eq 0 || "$1" == "--campaign" ]]; then
  store="$(mktemp -d)"
  trap 'rm -rf "$store"' EXIT
fi
if [[ $# -eq 0 ]]; then
  ./build/game --real-time --build city --script playthrough/tour_city.txt --prefs "$store/city.xml"
  ./build/game --real-time --build dog --script playthrough/tour_dog.txt --prefs "$store/dog.xml"
  exit
fi
if [[ "$1" == "--campaign" ]]; then
  name="${2:-}"
  if [[ ! -f "playthrough/campaign_$name.txt" ]]; then
    echo "run.sh: --campaign takes city, dog or screens" >&2
    exit 2
  fi
  shift 2
  ./build/game --build "$name" --script "playthrough/campaign_$name.txt" --prefs "$store/prefs.xml" "$@"
  exit
fi
exec ./build/game "$@"
