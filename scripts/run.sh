#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ ccache qt6-base-dev libgl-dev libbenchmark-dev libboost-dev dpkg-dev
          help2man)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVIK_TESTS=OFF -DQUARVIK_BENCH=OFF
cmake --build build/release
exec ./build/release/src/quarvik "$@"
