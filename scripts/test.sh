#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), runs the fuzz targets briefly, builds with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, printing against a real
# print system; then builds the Debian package from a release build and checks it.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ ccache qt6-base-dev libgl-dev libbenchmark-dev libboost-dev
          cups cups-client printer-driver-cups-pdf clang-14 libclang-rt-14-dev llvm-14
          dpkg-dev file desktop-file-utils help2man lintian devscripts appstream
          poppler-utils fonts-dejavu-core)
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

# A short run of each fuzz target (libFuzzer under clang, own build in build/fuzz): the seeds,
# among them every input that once broke a target, and fresh inputs from a fixed seed.
QUARVIK_FUZZ_SEED=1 bash scripts/fuzz.sh 15

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARVIK_SANITIZE=ON
cmake --build build/test
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure

# The Debian package, from a release build (with Debian's hardening flags), checked by
# check-package.sh: its files and dependencies, desktop entry and AppStream metadata, hardening,
# and lintian --pedantic, where an error or warning fails.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVIK_TESTS=OFF -DQUARVIK_BENCH=OFF
cmake --build build/release
rm -f build/release/quarvik_*.deb # a package of an earlier version would be checked too
(cd build/release && cpack)
bash scripts/check-package.sh build/release
