#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test, printing against a real print system; beside the
# tests it runs the fuzz targets briefly and builds and checks the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ ccache qt6-base-dev libgl-dev libbenchmark-dev libboost-dev
          cups cups-client printer-driver-cups-pdf clang-14 libclang-rt-14-dev llvm-14
          dpkg-dev file desktop-file-utils help2man lintian devscripts appstream
          poppler-utils fonts-dejavu-core lld)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A default printer that writes PDF files into $HOME/PDF, for the printing tests.
cups_running() { lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; }
if ! cups_running; then
    /usr/sbin/cupsd
    for _ in $(seq 50); do cups_running && break; sleep 0.2; done
fi
if ! lpstat -d 2>/dev/null | grep -q 'quarvik-pdf'; then
    lpadmin -p quarvik-pdf -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    lpadmin -d quarvik-pdf
fi
# The queue turns a job into PostScript with poppler's cairo renderer, which keeps the fonts'
# character codes, so the tests can read the printed text back from the PDF it writes.
lpadmin -p quarvik-pdf -o pdftops-renderer-default=pdftocairo

# The tests' build: clang (whose precompiled headers pay off) with AddressSanitizer and
# UndefinedBehaviorSanitizer; it has the fuzz targets too, on the same core library.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARVIK_SANITIZE=ON -DQUARVIK_BENCH=OFF \
      -DCMAKE_CXX_COMPILER=clang++-14
cmake --build build/test

# While the tests run, beside them: a short run of each fuzz target (libFuzzer: the seeds, among
# them every input that once broke a target, and a fixed number of fresh inputs from a fixed seed),
# and the Debian package from a release build (with Debian's hardening flags), checked by
# check-package.sh: its files and dependencies, desktop entry and AppStream metadata, hardening,
# and lintian --pedantic, where an error or warning fails.
mkdir -p build
(QUARVIK_FUZZ_SEED=1 QUARVIK_FUZZ_BUILD=build/test bash scripts/fuzz.sh --smoke) >build/fuzz-smoke.log 2>&1 &
fuzz=$!
(
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVIK_TESTS=OFF -DQUARVIK_BENCH=OFF
    cmake --build build/release
    rm -f build/release/quarvik_*.deb # a package of an earlier version would be checked too
    (cd build/release && cpack)
    bash scripts/check-package.sh build/release
) >build/package.log 2>&1 &
package=$!

status=0
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure --parallel "$(nproc)" || status=1
wait "$fuzz" || { status=1; echo "fuzz targets: FAILED"; }
echo "--- fuzz targets (build/fuzz-smoke.log)"
tail -n 80 build/fuzz-smoke.log
wait "$package" || { status=1; echo "package: FAILED"; }
echo "--- package (build/package.log)"
tail -n 80 build/package.log
exit "$status"
