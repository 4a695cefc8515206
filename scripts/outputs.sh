#!/usr/bin/env bash
# Records what the program shows, to compare before and after a change that must change nothing:
# quarvik-cli's output for every calculator as it opens and for worked examples, the searches,
# curves and searches by duty, in both languages and in an English and a German locale, and a
# picture of every window in both languages.
#
#   bash scripts/outputs.sh DIR          records into DIR (from a release build in build/release)
#   diff -r BEFORE AFTER                 what changed
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/outputs.sh DIR}
build=${QUARVIK_BUILD:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVIK_TESTS=OFF -DQUARVIK_BENCH=OFF >/dev/null
cmake --build "$build" --target quarvik-cli quarvik-screenshot >/dev/null
cli=$build/src/quarvik-cli
shot=$build/src/quarvik-screenshot
mkdir -p "$out"

ids=$("$cli" --help | sed -n 's/^  \(calc[0-9][0-9]*\|invest\)  .*/\1/p')
# Worked examples, as CONTROL=TEXT settings with '.' as the decimal separator.
examples=(
    "calc01 p=1013.25 t=20"
    "calc21 v=100 t=60"
    "calc22 v=1000 p1=1000 p2=10 s=100"
    "calc23 v=1000 p1=1000 s=50 t=60"
    "calc28 List1=10 qskgh=500 lges=50 dmm=80"
    "calc29 vol=500 p2=50 zeit=30"
    "calc29 vol=500 p2=0.5 rohrlaenge=10 rohrdurchm=50 leckrate=1"
    "invest yearsbox=2"
)
for locale in en_US.UTF-8 de_DE.UTF-8; do
    sep=.
    [ "$locale" = de_DE.UTF-8 ] && sep=,
    for lang in en de; do
        tag=$locale-$lang
        for id in $ids; do
            LANG=$locale LC_ALL=$locale "$cli" calc "$id" --lang "$lang" >"$out/calc-$id-$tag.txt" 2>&1 || true
            LANG=$locale LC_ALL=$locale "$cli" calc "$id" --lang "$lang" --json >"$out/calc-$id-$tag.json" 2>&1 || true
        done
        n=0
        for example in "${examples[@]}"; do
            n=$((n + 1))
            read -r -a words <<<"${example//./$sep}"
            LANG=$locale LC_ALL=$locale "$cli" calc "${words[@]}" --lang "$lang" >"$out/example-$n-$tag.txt" 2>&1 || true
        done
        for type in vacuum compressor; do
            for freq in 50 60; do
                LANG=$locale LC_ALL=$locale "$cli" search --type "$type" --freq "$freq" --flow 100 \
                    --pressure "$([ $type = vacuum ] && echo 500 || echo 1000)" --lang "$lang" \
                    >"$out/search-$type-$freq-$tag.txt" 2>&1 || true
            done
        done
        LANG=$locale LC_ALL=$locale "$cli" curve --type vacuum --name "V 25" --json >"$out/curve-$tag.json" 2>&1 || true
        LANG=$locale LC_ALL=$locale "$cli" pumpdown --volume 500 --from 1000 --to 50 --time 30 --lang "$lang" \
            >"$out/pumpdown-$tag.txt" 2>&1 || true
        LANG=$locale LC_ALL=$locale "$cli" pumpdown --volume 500 --from 1000 --to 0.5 --pipe-length 10 \
            --pipe-diameter 50 --leak 1 --lang "$lang" --json >"$out/pumpdown-pipe-$tag.json" 2>&1 || true
        LANG=$locale LC_ALL=$locale "$cli" charge --volume 1000 --to 2000 --lang "$lang" \
            >"$out/charge-$tag.txt" 2>&1 || true
    done
done

for id in $ids; do
    QT_QPA_PLATFORM=offscreen "$shot" "$out/window-$id-en.png" --calculator "$id"
    QT_QPA_PLATFORM=offscreen "$shot" "$out/window-$id-de.png" --calculator "$id" --german
done
QT_QPA_PLATFORM=offscreen "$shot" "$out/window-main-en.png" 250 100
QT_QPA_PLATFORM=offscreen "$shot" "$out/window-main-de.png" 250 100 --german
echo "recorded into $out"
