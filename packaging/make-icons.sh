#!/usr/bin/env bash
# Draws the menu icons from the program's own window: the hopper at rest on its floor, cropped to
# a square and scaled to packaging/icons/tromplet-48.png and tromplet-256.png. The icons are
# committed; run this again when the figure or the floor changes, and look at them before
# committing.
#
# Usage: packaging/make-icons.sh [BUILD_FOLDER]   (default: build-release, built)
#
# Needs what the end-to-end tests need (script/bootstrap test): the program runs on a private Xvfb
# server, so no display is needed and none in use is disturbed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "${1:-}" != --inside-xvfb ]; then
  build=$(cd "${1:-$root/build-release}" && pwd)
  if [ ! -x "$build/tromplet" ] || [ ! -f "$build/dragoncc.ppm" ]; then
    echo "make-icons: no tromplet and dragoncc.ppm in $build; build the program first" >&2
    exit 1
  fi
  exec "$root/tests/with-xvfb" "$0" --inside-xvfb "$build"
fi

build=$2
source "$root/tests/e2e/lib.sh"
# The square around the resting figure: its hip and knee, the foot and the floor's near edge.
crop=200x200+300+325

# The hopper settles for some seconds after it looks still; the same icons need the same pixels,
# so the square is taken once it has not changed by a pixel for three seconds.
start_program "$build/tromplet" "$build"
wait_for_rest 60
square() { xwd -silent -id "$E2E_WINDOW" | convert xwd:- -crop "$crop" +repage ppm:- | md5sum; }
last="" unchanged=0
until [ $unchanged -ge 6 ]; do
  [ $SECONDS -lt 60 ] || fail "the figure did not settle to the pixel within a minute"
  now=$(square)
  if [ "$now" = "$last" ]; then unchanged=$((unchanged + 1)); else unchanged=0 last=$now; fi
  sleep 0.5
done
screenshot "$E2E_WORK/window.png"
stop_program

for size in 48 256; do
  # No time stamps and no other metadata, so the same window makes the same file.
  convert "$E2E_WORK/window.png" -crop "$crop" +repage -filter Lanczos -resize "${size}x${size}" \
    -strip -define png:exclude-chunks=date,time "png24:$root/packaging/icons/tromplet-$size.png"
done
echo "make-icons: packaging/icons/tromplet-48.png and tromplet-256.png from the window's $crop"
