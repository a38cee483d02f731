#!/usr/bin/env bash
# The mouse: a held press in the middle pushes the hopper, a press near the right edge pans.
source "$(dirname "$0")/lib.sh"
program=$1
folder="$E2E_WORK/run"
mkdir -p "$folder"
quadrant_picture "$folder/dragoncc.ppm"
start_program "$program" "$folder"

floor_x=448 floor_y=542
shows() { [ "$(colour_around $floor_x $floor_y)" = "$1" ]; }
wait_for 20 shows 0,255,0 || fail "floor shows $(colour_around $floor_x $floor_y) at start"

# At rest (the drop settles within a second or two), the figure stands in the middle.
sleep 2.5
screenshot "$E2E_WORK/rest.png"
rest=$(sky_box "$E2E_WORK/rest.png")
rest_top=$(sed -E 's/.*\+([0-9]+)$/\1/' <<<"$rest")
rest_left=$(sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+.*/\1/' <<<"$rest")

# A held press in the middle, upper part, left half: from the start-up camera the push takes the
# hopper toward the viewer and to the viewer's right, and it hops higher.
xdotool mousemove 400 300 mousedown 1
highest=$rest_top
end=$((SECONDS + 3))
while [ $SECONDS -lt $end ]; do
  screenshot "$E2E_WORK/push.png"
  top=$(sed -E 's/.*\+([0-9]+)$/\1/' <<<"$(sky_box "$E2E_WORK/push.png")")
  [ "$top" -lt "$highest" ] && highest=$top
done
xdotool mouseup 1
[ "$highest" -lt $((rest_top - 20)) ] || fail "no higher hop: top row $highest, at rest $rest_top"
sleep 1.5
moved=$(sky_box "$E2E_WORK/push.png")
screenshot "$E2E_WORK/moved.png"
moved_left=$(sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+.*/\1/' <<<"$(sky_box "$E2E_WORK/moved.png")")
[ "$moved_left" -gt $((rest_left + 20)) ] || fail "the hopper did not travel right: left edge $moved_left, at rest $rest_left ($rest, $moved)"

# A press near the right edge: the camera swings three quarters of a turn to the right, which
# leaves the view a quarter turn to the left. The same screen point then sees the floor point
# (0.1, -0.3): the picture's top-left quarter, red. The swing takes three seconds.
xdotool mousemove 750 300 click 1
started=$SECONDS
sleep 1.5
screenshot "$E2E_WORK/mid-pan.png"
[ "$(compare -metric AE -fuzz 5% "$E2E_WORK/moved.png" "$E2E_WORK/mid-pan.png" null: 2>&1 || true)" -gt 20000 ] ||
  fail "the view did not move within 1.5 s of the press"
sleep 1.4
wait_for 20 shows 255,0,0 || fail "after the pan the floor shows $(colour_around $floor_x $floor_y), not red"
took=$((SECONDS - started))
[ $took -ge 3 ] && [ $took -le 15 ] || fail "the pan took $took s"
sleep 1
shows 255,0,0 || fail "the view moved on after the pan"
echo "mouse: ok"
