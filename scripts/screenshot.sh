#!/usr/bin/env bash
# Makes the README's picture of the main window, docs/main-window.png, from the real program: an
# operating point of 250 m3/h at 100 mbar searched and the first machine's curve shown. Run after
# scripts/run.sh or scripts/test.sh has installed what the build needs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVIK_TESTS=OFF -DQUARVIK_BENCH=OFF
cmake --build build/release --target quarvik-screenshot
QT_QPA_PLATFORM=offscreen ./build/release/src/quarvik-screenshot docs/main-window.png 250 100
echo "docs/main-window.png written"
