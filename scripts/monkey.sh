#!/usr/bin/env bash
# Random use of the whole program under AddressSanitizer and UndefinedBehaviorSanitizer:
#
#     scripts/monkey.sh SEED COUNT
#
# runs COUNT random events from SEED (the same seed and count replay the same run) and prints
# the seed, the time taken and, on a failure, a hang or a fault, the last events before it.
# Builds the sanitizer build in build/test first (set BUILD_DIR for another one). Runs at low
# priority; QUARVIK_MONKEY_STALL sets the seconds one event may take (10).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ]; then
    echo "usage: $0 SEED COUNT" >&2
    exit 2
fi
seed=$1
count=$2
build=${BUILD_DIR:-build/test}

if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARVIK_SANITIZE=ON
fi
cmake --build "$build" --target tst_monkey

# A runaway allocation ends the run at once instead of taking the machine's memory.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}max_allocation_size_mb=1024"
start=$(date +%s)
status=0
QT_QPA_PLATFORM=offscreen QUARVIK_MONKEY_SEED="$seed" QUARVIK_MONKEY_EVENTS="$count" \
    nice -n 10 "$build/tests/tst_monkey" || status=$?
echo "monkey: seed $seed, $count events: $( [ $status -eq 0 ] && echo passed || echo "FAILED ($status)" )" \
     "in $(( $(date +%s) - start )) s"
exit $status
