#!/usr/bin/env bash
# Checks the Debian package that `cpack` made in a release build directory: its files, its
# dependencies on the Qt runtime, its desktop entry, and that its programs run from the package.
set -euo pipefail
deb=$(ls "${1:-build/release}"/quarvik_*.deb)
fail() { echo "check-package: $*" >&2; exit 1; }

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/quarvik ./usr/bin/quarvik-cli ./usr/share/applications/quarvik.desktop \
         ./usr/share/icons/hicolor/scalable/apps/quarvik.svg ./usr/share/doc/quarvik/README.md \
         ./usr/share/doc/quarvik/main-window.png; do
    grep -qx -- "$f" <<<"$files" || fail "$f is missing from $deb"
done
grep -q 'screenshot' <<<"$files" && fail "the screenshot tool is not part of the package"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6 libstdc++6; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/quarvik.desktop"
grep -qx 'Exec=quarvik' "$unpacked/usr/share/applications/quarvik.desktop" || fail "desktop entry does not start quarvik"
LC_ALL=C.UTF-8 "$unpacked/usr/bin/quarvik-cli" calc calc01 | grep -q 'rho  *1.188316' || fail "quarvik-cli does not compute"
# The program starts and keeps running until it is ended.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$unpacked/usr/bin/quarvik" || status=$?
[ "$status" -eq 124 ] || fail "quarvik ended with status $status instead of running"
echo "check-package: $deb is complete ($depends)"
