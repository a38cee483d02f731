#!/usr/bin/env bash
# The installed program, started through its launcher from a folder without a picture, shows the
# picture installed with it; a picture in the working folder wins.
source "$(dirname "$0")/lib.sh"
program=$1
prefix="$E2E_WORK/prefix"
cmake --install "$(dirname "$program")" --prefix "$prefix" >/dev/null ||
  fail "cmake --install $(dirname "$program") --prefix $prefix failed"
launcher="$prefix/bin/tromplet"
[ -x "$launcher" ] || fail "no launcher at $launcher"

check_installed_launcher "$launcher" "$prefix/share/tromplet/dragoncc.ppm"
stop_program

# A picture in the working folder wins over the installed one. The floor point in front of the
# figure (as in files_test.sh) shows its top-right quarter.
floor_x=448 floor_y=542
mkdir -p "$E2E_WORK/own"
quadrant_picture "$E2E_WORK/own/dragoncc.ppm"
start_program "$launcher" "$E2E_WORK/own"
shows_green() { [ "$(colour_around $floor_x $floor_y)" = "0,255,0" ]; }
wait_for 20 shows_green || fail "floor shows $(colour_around $floor_x $floor_y), expected the working folder's green 0,255,0"
stop_program
echo "install: ok"
