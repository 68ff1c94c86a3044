#!/usr/bin/env bash
# Installs the Debian packages the build needs. Does nothing when all are present.
set -euo pipefail
packages=(
  cmake g++ ninja-build pkg-config ccache
  libbullet-dev librecast-dev libbox2d-dev libpugixml-dev
  libcurl4-openssl-dev libssl-dev libstb-dev libcpp-httplib-dev
  nlohmann-json3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmcrypt-dev
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
