#!/usr/bin/env bash
# The panel's last page reaches the terminal however the simulation stops forming pages: a pan
# begun by a press or a drag at the window's edge, the panel switched off with i, the program
# ended with q.
#
# The terminal gets a changed page at most every 17 ms; a page formed sooner is held, and must
# still go out when nothing newer follows. Each case makes that happen on purpose: i switches the
# panel off and on, so the next page goes out at once; K follows a few milliseconds later, so
# the pages that show the new stiffness are held; and the case's own event follows a few
# milliseconds after that, before the 17 ms are up. The last page the program formed then shows
# the new stiffness, and only a held page can bring it to the terminal.
#
# The program sends a held page at its first chance once 17 ms have passed since the page before:
# the next pan step, or the exit; the short panel goes at once. The terminal must show the last
# page within $delay ms of the last event, the slack being for xdotool, tmux and a busy machine; a
# page that waited for the pan to end would come 3 s late, one lost at the exit never.
source "$(dirname "$0")/lib.sh"
program=$1
start_program "$program"

delay=1500
esc=$'\e'
now_ms() { local t=${EPOCHREALTIME/[.,]/}; echo $((t / 1000)); }
row() { pane | sed -n "${1}p"; }
stiffness_is() { [ "$(row 12)" = "   Stiffness (K/k): $1" ]; }
short_panel() { [ "$(row 1)" = "Tromplet" ] && [ -z "$(row 2)" ] &&
  [ "$(row 3)" = "Toggle this display (i): 0" ] && [ -z "$(pane | sed -n '4,$p' | tr -d ' ')" ]; }
bytes_size() { stat -c %s "$E2E_WORK/bytes" 2>/dev/null || echo 0; }

# The pages written since byte OFFSET of the output, one a line, as plain text with rows joined
# by '|'.
pages_since() {
  tail -c +$(($1 + 1)) "$E2E_WORK/bytes" |
    perl -0777 -ne 'for (split /\e\[H/) { s/\e\[[0-9;]*[A-Za-z]//g; s/\r?\n/|/g; print "$_\n" if /Tromplet/ }'
}

# Drawing a frame keeps the program from its events for a few milliseconds, and events that come
# meanwhile are taken together, with no step between them. At one frame a second instead of 60
# that seldom happens.
slow_frames() {
  wait_for 20 pane_has "BlurTransparencyDecay (P/p): " || fail "no panel"
  xdotool mousemove 400 5 key --delay 0 $(printf 'r %.0s' $(seq 59))
  wait_for 10 pane_has "   Frames Per Second (R/r): 1" || fail "59 r did not bring the frame rate to 1: $(row 6)"
}
slow_frames
stiffness=250

# ends_with WHAT AGAIN X Y XDOTOOL-ARGS...: switches the panel off and waits for the short panel,
# then in one xdotool run puts the pointer at X Y (which, with no button down, does nothing),
# switches the panel on, raises the stiffness with K and does XDOTOOL-ARGS. Sets expected to the
# new stiffness and sent to the time of the run's end in ms. In a try whose first page after i
# does not show the old stiffness the program took i and K together and sent the new stiffness
# at once, with nothing held; AGAIN makes ready for another try.
ends_with() {
  local what=$1 again=$2 x=$3 y=$4 try first
  shift 4
  for try in 1 2 3 4 5; do
    short_panel || key i
    wait_for 10 short_panel || fail "$what: i did not bring the short panel: $(pane | head -n 5)"
    local offset
    offset=$(bytes_size)
    xdotool mousemove "$x" "$y" sleep 0.1 key --delay 0 i sleep 0.004 key --delay 0 K sleep 0.005 "$@"
    sent=$(now_ms)
    stiffness=$((stiffness + 1))
    expected="$stiffness.000000"
    wait_for 5 eval '[ -n "$(pages_since "$offset")" ]' || fail "$what: no page after i"
    first=$(pages_since "$offset" | head -n 1)
    [[ "$first" == *"Stiffness (K/k): $((stiffness - 1)).000000"* ]] && return 0
    echo "$what: try $try: the program took i and K together, its first page after i reads '$first'; again"
    $again
  done
  fail "$what: in five tries the program never took i and K apart"
}

# arrives_in_time WHAT CHECK...: CHECK must come true within $delay ms of $sent.
arrives_in_time() {
  local what=$1
  shift
  until "$@"; do
    [ $(($(now_ms) - sent)) -le 5000 ] || break
    sleep 0.02
  done
  local took=$(($(now_ms) - sent))
  "$@" || fail "$what: not on the terminal 5 s after the last event; it shows:"$'\n'"$(pane | head -n 22)"
  [ $took -le $delay ] ||
    fail "$what: on the terminal only $took ms after the last event, expected within $delay ms"
  echo "$what: on the terminal $took ms after the last event"
}

# A pan lasts 3 s of the clock, however busy the machine; then the steps form pages again.
panel_moves() { local before; before=$(row 5)$(row 7); sleep 0.3; [ "$(row 5)$(row 7)" != "$before" ]; }
await_pan_end() {
  sleep "$(awk -v t=$(($(now_ms) - sent)) 'BEGIN { print (t < 3300 ? 3300 - t : 0) / 1000 }')"
  wait_for 10 panel_moves || fail "$1: the panel did not move again after the pan"
}

# A press near the right edge pans.
ends_with "pan by a press" "await_pan_end 'pan by a press'" 750 300 click 1
arrives_in_time "pan by a press: stiffness $expected" stiffness_is "$expected"
await_pan_end "pan by a press"

# A drag from the middle into the right edge's zone pans as well; the press in the middle pushes.
drag_again() { await_pan_end "pan by a drag"; xdotool mouseup 1; }
ends_with "pan by a drag" drag_again 400 300 mousedown 1 mousemove 790 300
arrives_in_time "pan by a drag: stiffness $expected" stiffness_is "$expected"
await_pan_end "pan by a drag"
xdotool mouseup 1

# i switches the panel off: the short panel replaces the held page, at once, and stays.
ends_with "panel off" : 400 5 key --delay 0 i
arrives_in_time "panel off: the short panel" short_panel
sleep 1.2
short_panel || fail "panel off: the short panel did not stay: $(pane | head -n 6)"
key i
sent=$(now_ms)
arrives_in_time "panel on again: stiffness $expected" stiffness_is "$expected"

# q: the held page goes out as the program ends, then the colours are put back. Whether a page is
# still held when q comes depends on the machine keeping to the milliseconds above, so q is tried
# on three starts of the program.
window_gone() { ! xdotool search --name '^Tromplet$' >/dev/null 2>&1; }
start_again() {
  wait_for 10 exited || fail "q did not end the program"
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  wait_for 10 window_gone || fail "the window outlived the program"
  start_program "$program"
  slow_frames
  stiffness=250
}
for start in 1 2 3; do
  [ $start = 1 ] || start_again
  ends_with "q on start $start" start_again 400 5 key --delay 0 q
  wait_for 10 exited || fail "q did not end the program"
  [ "$(exit_status)" = 0 ] || fail "q: exit status $(exit_status), expected 0"
  arrives_in_time "q on start $start: stiffness $expected" stiffness_is "$expected"
  wait_for 5 pane_has "after-exit" || fail "nothing after the exit"
  after=$(pane_with_colours | grep -F after-exit | sed -E "s/${esc}\[(0|39|49)m//g")
  [ "$after" = "after-exit" ] || fail "q: text after the exit is coloured: $(od -c <<<"$after" | head -n 2)"
done
echo "last page: ok"
