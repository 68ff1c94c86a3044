#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (libFuzzer + ASan/UBSan) and runs
# each for a bounded time: fuzz/run.sh [SECONDS] (default 60 a target).
#   adconfig_fuzz  the ad configuration readers and the cipher
#   prefs_fuzz     the preference store's file reader
#   script_fuzz    the runner's script parser
# Each target keeps its corpus in build-fuzz/corpus-NAME, seeded from real files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
out="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
mkdir -p "$out/obj"
flags=(-std=c++20 -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
       -I"$root" -isystem /usr/include/stb -w)
srcs=("$root"/ads/AdConfigDocument.cpp "$root"/ads/CorvaneAds.cpp "$root"/ads/StringCipher.cpp
      "$root"/ads/UtilsZibSdk.cpp "$root"/ads/NetworkHandler.cpp "$root"/ads/GameStartScript.cpp
      "$root"/engine/xml/XmlDocument.cpp)
mapfile -t core < <(find "$root/engine" -name '*.cpp' -not -path '*/physics/*' -not -path '*/physics2d/*' \
  -not -path '*/nav/*' -not -path '*/vehicle/*' -not -path '*/xml/*')
compile() {
  local o="$out/obj/$(echo "${1#$root/}" | tr '/' '_').o"
  local f=("${flags[@]}")
  # clang 14 cannot instrument coroutine frames for coverage; those files
  # get the sanitizers only.
  if grep -q "co_await\|co_return" "$1"; then f=("${f[@]/-fsanitize=fuzzer-no-link,/-fsanitize=}"); fi
  if [ ! -f "$o" ] || [ "$1" -nt "$o" ]; then clang++ "${f[@]}" -c "$1" -o "$o"; fi
  echo "$o"
}
objs=()
for s in "${srcs[@]}" "${core[@]}"; do objs+=("$(compile "$s")"); done
libs=(-lpugixml -lcurl -lcrypto -lpthread)
clang++ "${flags[@]}" -fsanitize=fuzzer "$root/fuzz/AdConfigFuzz.cpp" "${objs[@]}" "${libs[@]}" -o "$out/adconfig_fuzz"
clang++ "${flags[@]}" -fsanitize=fuzzer "$root/fuzz/PrefsFileFuzz.cpp" "${objs[@]}" "${libs[@]}" -o "$out/prefs_fuzz"
clang++ "${flags[@]}" -fsanitize=fuzzer "$root/fuzz/ScriptFuzz.cpp" "$(compile "$root/app/Script.cpp")" \
  -o "$out/script_fuzz"

mkdir -p "$out/corpus-adconfig" "$out/corpus-prefs" "$out/corpus-script"
cp -n "$root"/data/*.txt "$root"/data/*.xml "$out/corpus-adconfig/" 2>/dev/null || true
cp -n "$root"/fuzz/seeds/*.xml "$out/corpus-prefs/" 2>/dev/null || true
cp -n "$root"/playthrough/*.txt "$root"/tests/scenes/scripts/*.txt "$out/corpus-script/" 2>/dev/null || true
"$out/adconfig_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 "$out/corpus-adconfig"
"$out/prefs_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 "$out/corpus-prefs"
"$out/script_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 "$out/corpus-script"
