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
wait_for 30 pane_has "BlurTransparencyDecay (P/p): " || fail "no panel"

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
    before=$(pane | sed -n 5p)
    changed() { [ "$(pane | sed -n 5p)" != "$before" ] || [ "$(pane | sed -n 7p)" != "$after7" ]; }
    after7=$(pane | sed -n 7p)
    # The panel stands still only while a pan runs, which lasts three seconds.
    wait_for 8 changed || fail "the panel stopped updating"
    panel_values_finite || fail "panel values: $(pane | sed -n '5,22p')"
    next_check=$((SECONDS + 5))
  fi
done

[ $panel_off -eq 1 ] && key i
wait_for 10 panel_values_finite || fail "panel values at the end: $(pane | sed -n '5,22p')"
key q
wait_for 15 exited || fail "q did not end the program"
[ "$(exit_status)" = 0 ] || fail "exit status $(exit_status)"
[ ! -s "$E2E_WORK/err.txt" ] || fail "standard error: $(head -c 2000 "$E2E_WORK/err.txt")"
echo "storm: ok, $events events in $duration s"
