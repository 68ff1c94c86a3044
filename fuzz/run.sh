#!/usr/bin/env bash
# Builds the ad configuration fuzz target with clang (libFuzzer + ASan/UBSan)
# and runs it for a bounded time: fuzz/run.sh [SECONDS] (default 60).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
out="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
mkdir -p "$out/obj" "$out/corpus"
flags=(-std=c++20 -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
       -I"$root" -isystem /usr/include/stb -w)
srcs=("$root"/ads/AdConfigDocument.cpp "$root"/ads/CorvaneAds.cpp "$root"/ads/StringCipher.cpp
      "$root"/ads/UtilsZibSdk.cpp "$root"/ads/NetworkHandler.cpp "$root"/ads/GameStartScript.cpp
      "$root"/engine/xml/XmlDocument.cpp)
mapfile -t core < <(find "$root/engine" -name '*.cpp' -not -path '*/physics/*' -not -path '*/physics2d/*' \
  -not -path '*/nav/*' -not -path '*/vehicle/*' -not -path '*/xml/*')
objs=()
for s in "${srcs[@]}" "${core[@]}"; do
  o="$out/obj/$(echo "${s#$root/}" | tr '/' '_').o"
  f=("${flags[@]}")
  # clang 14 cannot instrument coroutine frames for coverage; those files
  # get the sanitizers only.
  if grep -q "co_await\|co_return" "$s"; then f=("${f[@]/-fsanitize=fuzzer-no-link,/-fsanitize=}"); fi
  if [ ! -f "$o" ] || [ "$s" -nt "$o" ]; then clang++ "${f[@]}" -c "$s" -o "$o"; fi
  objs+=("$o")
done
clang++ "${flags[@]}" -fsanitize=fuzzer "$root/fuzz/AdConfigFuzz.cpp" "${objs[@]}" \
  -lpugixml -lcurl -lcrypto -lpthread -o "$out/adconfig_fuzz"
cp -n "$root"/data/*.txt "$root"/data/*.xml "$out/corpus/" 2>/dev/null || true
"$out/adconfig_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 "$out/corpus"
