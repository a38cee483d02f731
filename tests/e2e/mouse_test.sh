#!/usr/bin/env bash
# The mouse: a held press in the middle pushes the hopper, a press near the right edge pans.
source "$(dirname "$0")/lib.sh"
need_event_log
program=$1
folder="$E2E_WORK/run"
mkdir -p "$folder"
quadrant_picture "$folder/dragoncc.ppm"
start_program "$program" "$folder"

floor_x=448 floor_y=542
shows() { [ "$(colour_around $floor_x $floor_y)" = "$1" ]; }
wait_for 20 shows 0,255,0 || fail "floor shows $(colour_around $floor_x $floor_y) at start, expected 0,255,0"

# Once the drop has settled, the figure stands in the middle.
wait_for_rest 20
rest=$E2E_REST_BOX
rest_top=$(box_top "$rest")
rest_left=$(box_left "$rest")

# A held press in the middle, upper part, left half: from the start-up camera the push takes the
# hopper toward the viewer and to the viewer's right, and it hops higher.
# Held three seconds at least (SECONDS counts whole seconds), and on a slow machine, whose
# screenshots are few, until a higher hop shows, for 15 s at most.
xdotool mousemove 400 300 mousedown 1
highest=$rest_top
start=$SECONDS
higher() { [ "$highest" -lt $((rest_top - 20)) ]; }
while [ $SECONDS -lt $((start + 4)) ] || { ! higher && [ $SECONDS -lt $((start + 15)) ]; }; do
  top=$(box_top "$(window_box)")
  [ "$top" -lt "$highest" ] && highest=$top
done
xdotool mouseup 1
higher ||
  fail "no higher hop: highest top row $highest, expected above $((rest_top - 20)) (at rest $rest_top)"
wait_for_rest 20
moved=$E2E_REST_BOX
moved_left=$(box_left "$moved")
[ "$moved_left" -gt $((rest_left + 20)) ] ||
  fail "the hopper did not travel right: left edge $moved_left, expected beyond $((rest_left + 20)) ($rest, then $moved)"

# A press near the right edge: the camera swings three quarters of a turn to the right, which
# leaves the view a quarter turn to the left. The same screen point then sees the floor point
# (0.1, -0.3): the picture's top-left quarter, red.
#
# The swing takes three seconds from the press: the figure is at rest, so once the camera stops
# nothing on screen changes. A screenshot shows the window at some moment between the start and
# the end of its taking, which on a busy machine can be half a second apart. So the view came to
# its place after the start of the last screenshot that still showed it moving, and before the
# end of the first that showed it in place; the test fails only when that span lies wholly
# outside 2.5 to 6 s. A swing done in one step or one that never ends fails, a busy machine only
# makes the span wider.
frames="$E2E_WORK/pan"
mkdir -p "$frames"
xwd -silent -id "$E2E_WINDOW" >"$frames/0.xwd"
from=$(wc -l <"$E2E_WORK/events")
# The clock is read before the press, so that a slow xdotool cannot shorten the swing.
clicked=$(now_ms)
xdotool mousemove 750 300 click 1
declare -a began ended
began[0]=0 ended[0]=0
n=0 still=0 moving=0
while :; do
  n=$((n + 1))
  began[n]=$(($(now_ms) - clicked))
  xwd -silent -id "$E2E_WINDOW" >"$frames/$n.xwd"
  ended[n]=$(($(now_ms) - clicked))
  if differ "$frames/$still.xwd" "$frames/$n.xwd"; then
    rm -f "$frames/$still.xwd"
    moving=$still still=$n
  else
    rm -f "$frames/$n.xwd"
  fi
  # Stopped: no change for a second and a half, over four screenshots or more.
  [ $((began[n] - ended[still])) -ge 1500 ] && [ $((n - still)) -ge 4 ] && break
  [ "${began[n]}" -lt 20000 ] || fail "the view was still changing 20 s after the press, expected it to stop about 3 s after"
done
[ "$still" -gt 0 ] || fail "the view did not change after the press near the right edge"
earliest=${began[moving]} latest=${ended[still]}
[ "$latest" -ge 2500 ] && [ "$earliest" -le 6000 ] ||
  fail "the view stopped between $earliest and $latest ms after the press, expected 2500 to 6000 ms (a 3 s swing)"
shows 255,0,0 || fail "after the pan the floor shows $(colour_around $floor_x $floor_y), expected 255,0,0"

# While the camera moves the simulation stands still, so the program forms no page: what it
# writes in the 3 s after it took the press (by its own record and clock) is at most the one page
# held back from before the press. A page formed during the pan would show the pan's stronger
# trail, 0.100000 where the panel shows 0.025000. Then the steps, and their pages, go on.
pressed=$(tail -n +$((from + 1)) "$E2E_WORK/events" | awk '!found && $2 == "press" && $3 == 1 && $4 > 700 { print $1; found = 1 }')
[ -n "$pressed" ] || fail "the program's record has no press near the right edge"
writes() { # writes FIRST LAST: the pages written FIRST to LAST ms after the press, as plain text.
  tail -n +$((from + 1)) "$E2E_WORK/events" |
    awk -v at="$pressed" -v first="$1" -v last="$2" '$2 == "write" && $1 - at > first && $1 - at <= last {
      text = $0; sub(/^[^ ]+ write ?/, "", text); printf "%d ms: %s\n", $1 - at, text }'
}
during=$(writes 0 2900)
[ "$(grep -c . <<<"$during")" -le 1 ] ||
  fail "the program wrote $(grep -c . <<<"$during") pages during the pan, expected at most the one held from before it:"$'\n'"$during"
if grep -q "BlurTransparency (Y/y): 0.100000" <<<"$during"; then
  fail "a page formed during the pan was written: $during"
fi
[ -n "$(writes 2900 60000)" ] || fail "the program wrote no page after the pan"
echo "mouse: ok, the view stopped between $earliest and $latest ms after the press"
