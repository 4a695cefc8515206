#!/usr/bin/env bash
# Renders packaging/quarvik.svg as the PNG icons in packaging/icons/ (the window icon, and the
# package's icons for desktops that take PNG). Run after changing the SVG; needs rsvg-convert
# (Debian's librsvg2-bin), which it installs where it is missing (as root).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v rsvg-convert >/dev/null; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends librsvg2-bin
fi
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" packaging/quarvik.svg -o "packaging/icons/quarvik-$size.png"
done
