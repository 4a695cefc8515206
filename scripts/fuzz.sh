#!/usr/bin/env bash
# Runs the fuzz targets (clang 14 with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# for a time or a number of inputs each, then prints how many inputs each ran. It builds them in
# build/fuzz, or takes them from the build QUARVIK_FUZZ_BUILD names (the test command's sanitizer
# build, which has them too).
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]     default: 60 seconds, every target
#   bash scripts/fuzz.sh --smoke [TARGET...]       the test command's short run: as many fresh
#                                                  inputs as 15 seconds on the build machine ran
#
# QUARVIK_FUZZ_SEED fixes libFuzzer's random seed, so a run goes the same way each time (the test
# script's short run does); without it every run tries other inputs.
#
# Each target starts from its committed seeds in fuzz/corpus/<target>/ (the inputs of faults found
# so far among them) and from what earlier runs here kept in build/fuzz/corpus/<target>/, with the
# tokens of its dictionary. An input that breaks a target is written to build/fuzz/artifacts/; the
# script then fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_numbers fuzz_calculators fuzz_search fuzz_case)
# The short run's inputs per target: what 15 seconds ran on the two-core build machine.
declare -A smoke=([fuzz_numbers]=300000 [fuzz_calculators]=40000 [fuzz_search]=25000 [fuzz_case]=200000)
# The case reader takes whole files, with the tokens of the format; the others short texts, with
# the tokens of numbers.
declare -A max_len=([fuzz_case]=4096)
declare -A dict=([fuzz_case]=fuzz/case.dict)

build=build/fuzz
if [ -n "${QUARVIK_FUZZ_BUILD:-}" ]; then
    targets_from=$QUARVIK_FUZZ_BUILD
else
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARVIK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
    cmake --build "$build"
    targets_from=$build
fi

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
    limit=(-max_total_time="$seconds")
    [ "$seconds" = --smoke ] && limit=(-runs="${smoke[$target]}")
    "$targets_from/fuzz/$target" "$corpus" "fuzz/corpus/$target" \
        -dict="${dict[$target]:-fuzz/numbers.dict}" "${seed[@]}" "${limit[@]}" \
        -max_len="${max_len[$target]:-512}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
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
