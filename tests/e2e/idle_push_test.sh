#!/usr/bin/env bash
# A hopper left to rest still answers a push: held in the push zone after 20 s alone, the press
# moves the picture; left alone again, the autopilot moves it once its 25 s are up.
source "$(dirname "$0")/lib.sh"
program=$1
start_program "$program"
started=$(now_ms)
shots="$E2E_WORK/shots"
mkdir -p "$shots"
shot() { xwd -silent -id "$E2E_WINDOW" >"$1"; }

# Alone for 20 s from the start: the drop has long settled.
wait_for_rest 30
while [ $(($(now_ms) - started)) -lt 20000 ]; do sleep 0.5; done
shot "$shots/rest.xwd"

# Held in the middle of the window: the push lifts the hopper off its rest.
xdotool mousemove 400 300 mousedown 1
pushed() { shot "$shots/now.xwd" && differ "$shots/rest.xwd" "$shots/now.xwd"; }
if ! wait_for 10 pushed; then
  xdotool mouseup 1
  fail "a press in the push zone after 20 s alone did not move the picture within 10 s"
fi
xdotool mouseup 1
released=$(now_ms)

# Left alone again, it comes to rest, and the picture stands still until the autopilot drives.
# The toy's time runs no faster than the wall clock, so nothing may move before 25 s have passed
# since the release; by its 32nd second the autopilot has made eight decisions, and all eight
# leave the push off and the camera still about once in 15000 runs. The bound of 60 s leaves
# room for a busy machine.
wait_for_rest 20
shot "$shots/rest.xwd"
moved() { shot "$shots/now.xwd" && differ "$shots/rest.xwd" "$shots/now.xwd"; }
wait_for 60 moved || fail "left alone for 60 s after the release, the picture did not move"
after=$(($(now_ms) - released))
[ $after -ge 25000 ] || fail "the picture moved $after ms after the release, before the autopilot's 25 s"
stop_program
echo "idle push: ok, the autopilot moved the picture $after ms after the release"
