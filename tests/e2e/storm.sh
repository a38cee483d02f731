#!/usr/bin/env bash
# An input storm: random clicks, drags and keys (never q) for a while, then q. The program must keep
# running, keep its panel updating with finite values, and end with status 0.
# Usage: storm.sh PROGRAM [SECONDS]
source "$(dirname "$0")/lib.sh"
program=$1
duration=${2:-60}
folder="$E2E_WORK/run"
mkdir -p "$folder"
quadrant_picture "$folder/dragoncc.ppm"
start_program "$program" "$folder"
wait_for_panel 30

keys=(plus minus K k B b F f M m G g O o H h S s R r U u Y y P p t i)
RANDOM=12345
events=0 panel_off=0

panel_values_finite() {
  local values
  values=$(pane | sed -n '5,22p' | grep -F ': ' | sed 's/.*: //')
  [ "$(wc -l <<<"$values")" -eq 16 ] || return 1
  ! grep -qvE '^-?[0-9]+(\.[0-9]{6})?$' <<<"$values"
}

end=$((SECONDS + duration))
next_check=$((SECONDS + 5))
while [ $SECONDS -lt $end ]; do
  x=$((RANDOM % 800)) y=$((RANDOM % 600))
  case $((RANDOM % 4)) in
    0) xdotool mousemove $x $y click 1 ;;
    1) xdotool mousemove $x $y mousedown 1 mousemove $(((x + RANDOM % 300) % 800)) $y \
         mousemove $((RANDOM % 800)) $((RANDOM % 600)) mouseup 1 ;;
    2) xdotool mousemove $x $y click $((2 + RANDOM % 2)) ;;
    *) k=${keys[$((RANDOM % ${#keys[@]}))]}
       [ "$k" = i ] && panel_off=$((1 - panel_off))
       key "$k" ;;
  esac
  events=$((events + 1))
  exited && fail "the program ended during the storm, status $(exit_status)"
  if [ $SECONDS -ge $next_check ] && [ $panel_off -eq 0 ]; then
    # The panel is sent only when it says something new, so ask for a new one: i shows the short
    # panel at once, and i again brings the full panel back at the next simulation step, which
    # waits for a pan (three seconds) to end.
    key i
    short_shown() { [ "$(pane | sed -n 3p)" = "Toggle this display (i): 0" ]; }
    wait_for 20 short_shown || fail "i: no short panel: $(pane | head -n 4), expected row 3 'Toggle this display (i): 0'"
    key i
    full_shown() { [ "$(pane | sed -n 2p)" = "Toggle this display (i): 1" ] && panel_values_finite; }
    wait_for 20 full_shown || fail "the panel stopped updating: $(pane | head -n 8)"
    panel_values_finite || fail "panel values: $(pane | sed -n '5,22p')"
    next_check=$((SECONDS + 5))
  fi
done

[ $panel_off -eq 1 ] && key i
wait_for 10 panel_values_finite || fail "panel values at the end: $(pane | sed -n '5,22p')"
key q
wait_for 15 exited || fail "q did not end the program"
[ "$(exit_status)" = 0 ] || fail "exit status $(exit_status), expected 0"
[ ! -s "$E2E_WORK/err.txt" ] || fail "standard error: $(head -c 2000 "$E2E_WORK/err.txt"), expected nothing"
echo "storm: ok, $events events in $duration s"
