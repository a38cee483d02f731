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
wait_for 20 shows 0,255,0 || fail "floor shows $(colour_around $floor_x $floor_y) at start, expected 0,255,0"

# Once the drop has settled, the figure stands in the middle.
wait_for_rest 20
rest=$E2E_REST_BOX
rest_top=$(box_top "$rest")
rest_left=$(box_left "$rest")

# A held press in the middle, upper part, left half: from the start-up camera the push takes the
# hopper toward the viewer and to the viewer's right, and it hops higher.
xdotool mousemove 400 300 mousedown 1
highest=$rest_top
end=$((SECONDS + 3))
while [ $SECONDS -lt $end ]; do
  top=$(box_top "$(window_box)")
  [ "$top" -lt "$highest" ] && highest=$top
done
xdotool mouseup 1
[ "$highest" -lt $((rest_top - 20)) ] ||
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
# The swing takes three seconds, timed here from the press to the first screenshot of the view at
# its final place: the figure is at rest, so once the camera stops nothing on screen changes. A
# swing done in one step or one that never ends fails, a busy machine only makes the screenshots
# come later. While the camera moves, the simulation stands still, so the panel's timing rows do
# not change either.
now_ms() { local t=${EPOCHREALTIME/[.,]/}; echo $((t / 1000)); }
differ() { # differ A B: true when more than a few pixels of the two screenshots differ.
  local ae
  ae=$(compare -metric AE -fuzz 5% "$1" "$2" null: 2>&1 || true)
  [[ "$ae" =~ ^[0-9.e+]+$ ]] || fail "compare $1 $2: $ae"
  awk -v ae="$ae" 'BEGIN { exit !(ae + 0 > 50) }'
}
frames="$E2E_WORK/pan"
mkdir -p "$frames"
declare -a at pane_at
xwd -silent -id "$E2E_WINDOW" >"$frames/0.xwd"
xdotool mousemove 750 300 click 1
clicked=$(now_ms)
at[0]=0 pane_at[0]=""
n=0 still=0 moved_at="" frozen=""
while :; do
  n=$((n + 1))
  at[n]=$(($(now_ms) - clicked))
  pane_at[n]=$(pane | sed -n '5,7p')
  xwd -silent -id "$E2E_WINDOW" >"$frames/$n.xwd"
  if differ "$frames/$still.xwd" "$frames/$n.xwd"; then
    # The view changed after every screenshot since the last change, so the camera was still
    # moving when their panes were read. Only readings well after the swing began count: the
    # panel may finish a page held back from before the press.
    for ((i = still; i < n; i++)); do
      if [ -n "$moved_at" ] && [ "${at[i]}" -ge $((moved_at + 300)) ]; then
        [ -n "$frozen" ] || frozen=${pane_at[i]}
        [ "${pane_at[i]}" = "$frozen" ] ||
          fail "the panel changed while the camera moved, ${at[i]} ms after the press; expected it to stay as it was:"$'\n'"$frozen"$'\n'"but it read:"$'\n'"${pane_at[i]}"
      fi
    done
    rm -f "$frames/$still.xwd"
    [ -n "$moved_at" ] || moved_at=${at[n]}
    still=$n
  else
    rm -f "$frames/$n.xwd"
  fi
  # Stopped: no change for a second and a half, over four screenshots or more.
  [ $((at[n] - at[still])) -ge 1500 ] && [ $((n - still)) -ge 4 ] && break
  [ "${at[n]}" -lt 20000 ] || fail "the view was still changing 20 s after the press, expected it to stop about 3 s after"
done
[ -n "$moved_at" ] || fail "the view did not change after the press near the right edge"
took=${at[still]}
[ "$took" -ge 2500 ] && [ "$took" -le 6000 ] ||
  fail "the pan took $took ms from the press until the view stopped, expected 2500 to 6000 ms (a 3 s swing)"
shows 255,0,0 || fail "after the pan the floor shows $(colour_around $floor_x $floor_y), expected 255,0,0"
echo "mouse: ok, the pan took $took ms"
