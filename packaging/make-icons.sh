#!/usr/bin/env bash
# Draws the menu's PNG icons, packaging/icons/tromplet-48.png and tromplet-256.png, from the
# scalable one, packaging/icons/tromplet.svg, on a transparent background. The icons are
# committed; run this after changing the SVG, and look at them before committing. The package
# tests fail while a PNG is not the SVG's drawing.
#
# Usage: packaging/make-icons.sh
#
# Needs rsvg-convert (librsvg2-bin; script/bootstrap test installs it).
set -euo pipefail
icons=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/icons

for size in 48 256; do
  # rsvg-convert writes no time stamp, so the same drawing makes the same file.
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "$icons/tromplet-$size.png" "$icons/tromplet.svg"
done
echo "make-icons: packaging/icons/tromplet-48.png and tromplet-256.png from tromplet.svg"
