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

# A floor point in front of the figure, seen from the start-up camera (as in files_test.sh).
floor_x=448 floor_y=542

# From an empty folder: no complaint about the picture, and the floor changes when t takes the
# picture away.
start_program "$launcher" "$E2E_WORK/elsewhere"
wait_for 20 pane_has "Toggle this display (i): 1" || fail "no panel from the installed program"
[ ! -s "$E2E_WORK/err.txt" ] || fail "standard error from the installed program: $(cat "$E2E_WORK/err.txt")"
[ ! -e "$E2E_WORK/elsewhere/dragoncc.ppm" ] || fail "the launcher wrote into the working folder"
pictured=$(colour_around $floor_x $floor_y)
key t
plain_floor() { [ "$(colour_around $floor_x $floor_y)" != "$pictured" ]; }
wait_for 10 plain_floor || fail "t did not change the floor ($pictured): the installed picture is not on it"
stop_program

# A picture in the working folder wins over the installed one.
mkdir -p "$E2E_WORK/own"
quadrant_picture "$E2E_WORK/own/dragoncc.ppm"
start_program "$launcher" "$E2E_WORK/own"
shows_green() { [ "$(colour_around $floor_x $floor_y)" = "0,255,0" ]; }
wait_for 20 shows_green || fail "floor shows $(colour_around $floor_x $floor_y), expected the working folder's green 0,255,0"
stop_program
echo "install: ok"
