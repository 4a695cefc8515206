#!/usr/bin/env bash
# Builds the fuzz targets (clang 14 with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# in build/fuzz and runs each for the given number of seconds, then prints how many inputs each ran.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]     default: 60 seconds, every target
#
# QUARVIK_FUZZ_SEED fixes libFuzzer's random seed, so a run goes the same way each time (the test
# script's short run does); without it every run tries other inputs.
#
# Each target starts from its committed seeds in fuzz/corpus/<target>/ (the inputs of faults found
# so far among them) and from what earlier runs here kept in build/fuzz/corpus/<target>/. An input
# that breaks a target is written to build/fuzz/artifacts/; the script then fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_numbers fuzz_calculators fuzz_search)

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARVIK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build"

if [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Recording where each block was allocated costs most of the time: Qt's frames, without frame
# pointers, make every stack look new. Running the target on one artifact alone shows it in full:
#   build/fuzz/fuzz/<target> build/fuzz/artifacts/<file>
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0}

mkdir -p "$build/artifacts"
total=0
failed=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    log="$build/$target.log"
    mkdir -p "$corpus"
    start=$(date +%s)
    status=0
    seed=()
    [ -n "${QUARVIK_FUZZ_SEED:-}" ] && seed=(-seed="$QUARVIK_FUZZ_SEED")
    "$build/fuzz/$target" "$corpus" "fuzz/corpus/$target" -dict=fuzz/numbers.dict "${seed[@]}" \
        -max_total_time="$seconds" -max_len=512 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" >"$log" 2>&1 || status=$?
    elapsed=$(($(date +%s) - start))
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log"
        echo "$target: FAILED after ${elapsed} s (log: $log)"
        failed+=("$target")
        continue
    fi
    total=$((total + runs))
    printf '%-18s %12d inputs in %5d s (%d per second)\n' "$target:" "$runs" "$elapsed" \
        "$((runs / (elapsed > 0 ? elapsed : 1)))"
done
printf '%-18s %12d inputs\n' "total:" "$total"
if [ ${#failed[@]} -gt 0 ]; then
    echo "faults found by: ${failed[*]}"
    exit 1
fi
