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
# Whether the program really took i, K and the event in three steps, and whether the page after
# K was still held when the event came, depends on how busy the machine is: events that arrive
# together are taken together. The program's own record (tests/support/EventLog.cpp: the events
# it took, a line where each step began, and what it wrote) tells, and a try where it did not
# happen so is made again. Where it did, the program must write the held page within $delay ms
# of taking the event (by its own clock: the next pan step or the exit; a page that waited for
# the pan's end would come 3 s late, one lost at the exit never), and the terminal must show it.
source "$(dirname "$0")/lib.sh"
need_event_log
program=$1
start_program "$program"

delay=1500
tries=10
esc=$'\e'
row() { pane | sed -n "${1}p"; }
stiffness_is() { [ "$(row 12)" = "   Stiffness (K/k): $1" ]; }
short_panel() { [ "$(row 1)" = "Tromplet" ] && [ -z "$(row 2)" ] &&
  [ "$(row 3)" = "Toggle this display (i): 0" ] && [ -z "$(pane | sed -n '4,$p' | tr -d ' ')" ]; }
log_lines() { wc -l <"$E2E_WORK/events" 2>/dev/null || echo 0; }
# The record from line FROM + 1 on.
record_since() { tail -n +$(($1 + 1)) "$E2E_WORK/events"; }

# Drawing a frame keeps the program from its events for a few milliseconds, and events that come
# meanwhile are taken together, with no step between them. At one frame a second instead of 60
# that seldom happens.
slow_frames() {
  wait_for_panel
  xdotool mousemove 400 5 key --delay 0 $(printf 'r %.0s' $(seq 59))
  wait_for 10 pane_has "   Frames Per Second (R/r): 1" || fail "59 r did not bring the frame rate to 1: $(row 6)"
}
slow_frames
stiffness=250

# held_at FROM CLOSING: reads the record from line FROM on, where the test pressed i, K and the
# event CLOSING (press: a press right of x 700; drag: a move right of x 700; i; q). Prints
# "held MS", MS being when the program took CLOSING, when it took the three in three steps and
# wrote nothing between K and CLOSING, so that the page showing the new stiffness was held when
# CLOSING came; otherwise "not: " and why, or "waiting" while CLOSING is not in the record yet.
held_at() {
  record_since "$1" | awk -v closing="$2" '
    function is_closing() {
      if (closing == "press") return $2 == "press" && $3 == 1 && $4 > 700
      if (closing == "drag") return $2 == "motion" && $3 > 700
      return $2 == "key" && $3 == closing
    }
    state == 0 && $2 == "key" && $3 == "i" { state = 1; next }
    state == 1 && $2 == "end" { stepped_after_i = 1 }
    state == 1 && $2 == "key" && $3 == "k" { state = 2; next }
    state == 2 && $2 == "end" { stepped_after_k = 1 }
    state == 2 && $2 == "write" { written_after_k = 1 }
    # Read to the end: a reader that stops early would leave its writer a broken pipe.
    state == 2 && is_closing() { state = 3; at = $1 }
    END {
      if (state < 3) print "waiting"
      else if (!stepped_after_i) print "not: it took i and K in one step"
      else if (!stepped_after_k) print "not: it took K and the " closing " in one step"
      else if (written_after_k) print "not: the page after K went out at once, nothing was held"
      else print "held " at
    }'
}

# writes_after FROM MS: the writes of the record from line FROM on made after MS, one a line, as
# "DELAY TEXT": DELAY in whole ms after MS, TEXT the page as plain text with rows joined by |.
writes_after() {
  record_since "$1" | awk -v at="$2" '$2 == "write" && $1 > at {
    text = $0; sub(/^[^ ]+ write ?/, "", text); printf "%d %s\n", $1 - at, text }'
}

# ends_with WHAT CLOSING AGAIN X Y XDOTOOL-ARGS...: switches the panel off and waits for the short
# panel, then in one xdotool run puts the pointer at X Y (which, with no button down, does
# nothing), switches the panel on, raises the stiffness with K and does XDOTOOL-ARGS, whose event
# CLOSING (see held_at) ends it. Tries again, after AGAIN, until the record shows that the page
# with the new stiffness was held when CLOSING came. Sets expected to the new stiffness, from to
# the record's line where the try began and closed_at to when the program took CLOSING.
ends_with() {
  local what=$1 closing=$2 again=$3 x=$4 y=$5 try verdict
  shift 5
  for ((try = 1; try <= tries; try++)); do
    short_panel || key i
    wait_for 10 short_panel || fail "$what: i did not bring the short panel: $(pane | head -n 5)"
    from=$(log_lines)
    xdotool mousemove "$x" "$y" sleep 0.1 key --delay 0 i sleep 0.004 key --delay 0 K sleep 0.005 "$@"
    stiffness=$((stiffness + 1))
    expected="$stiffness.000000"
    recorded() { verdict=$(held_at "$from" "$closing"); [ "$verdict" != waiting ]; }
    wait_for 10 recorded || fail "$what: the program's record does not show i, K and the $closing:"$'\n'"$(record_since "$from" | grep -v ' write ' | head -n 20)"
    if [[ "$verdict" == held* ]]; then
      closed_at=${verdict#held }
      echo "$what: try $try: i, K and the $closing in three steps, the page held"
      return 0
    fi
    echo "$what: try $try: ${verdict#not: }; again"
    $again
  done
  fail "$what: in $tries tries the program never took i, K and the $closing apart with the page held"
}

# sent_in_time WHAT PATTERN: the first page the program wrote after taking the closing event
# matches PATTERN (a grep -E pattern on the plain page), within $delay ms.
sent_in_time() {
  local what=$1 pattern=$2 first
  wait_for 10 eval '[ -n "$(writes_after "$from" "$closed_at")" ]' ||
    fail "$what: the program wrote nothing in 10 s after taking the event"
  first=$(writes_after "$from" "$closed_at" | sed -n 1p)
  grep -qE -- "$pattern" <<<"${first#* }" ||
    fail "$what: the first page written after the event does not match '$pattern': $(cut -c 1-300 <<<"${first#* }")"
  [ "${first%% *}" -le $delay ] ||
    fail "$what: the program wrote the held page only ${first%% *} ms after taking the event, expected within $delay ms"
  echo "$what: written ${first%% *} ms after the program took the event"
}

on_terminal() { wait_for 10 "$@" || fail "${*}: not on the terminal 10 s after the program wrote it:"$'\n'"$(pane | head -n 22)"; }

# A pan lasts 3 s of the clock, however busy the machine; then the steps form pages again. No step
# runs during a pan, so a key pressed during it shows once the pan is over. The pointer is over
# the window already, at the press or the drag.
await_pan_end() {
  trail_key_shows u 4 || fail "$1: the panel did not form a page again after the pan"
  trail_key_shows U 5 || fail "$1: U did not bring the trail back to 5 frames"
}

# A press near the right edge pans.
ends_with "pan by a press" press "await_pan_end 'pan by a press'" 750 300 click 1
sent_in_time "pan by a press" "Stiffness \(K/k\): $expected"
on_terminal stiffness_is "$expected"
await_pan_end "pan by a press"

# A drag from the middle into the right edge's zone pans as well; the press in the middle pushes.
drag_again() { await_pan_end "pan by a drag"; xdotool mouseup 1; }
ends_with "pan by a drag" drag drag_again 400 300 mousedown 1 mousemove 790 300
sent_in_time "pan by a drag" "Stiffness \(K/k\): $expected"
on_terminal stiffness_is "$expected"
await_pan_end "pan by a drag"
xdotool mouseup 1

# i switches the panel off: the short panel replaces the held page, at once, and stays.
ends_with "panel off" i : 400 5 key --delay 0 i
sent_in_time "panel off" "^Tromplet\|\|Toggle this display \(i\): 0\|"
on_terminal short_panel
sleep 1.2
short_panel || fail "panel off: the short panel did not stay: $(pane | head -n 6)"
if writes_after "$from" "$closed_at" | grep -q "Stiffness"; then
  fail "panel off: a full page was written after the short panel: $(writes_after "$from" "$closed_at" | grep Stiffness | head -n 1)"
fi
key i
on_terminal stiffness_is "$expected"

# q: the held page goes out as the program ends, then the colours are put back. Whether a page is
# still held when q comes depends on the machine keeping to the milliseconds above, so q is tried
# again on a new start of the program until the record shows it was.
window_gone() { ! xdotool search --name '^Tromplet$' >/dev/null 2>&1; }
start_again() {
  wait_for 10 exited || fail "q did not end the program"
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  wait_for 10 window_gone || fail "the window outlived the program"
  start_program "$program"
  slow_frames
  stiffness=250
}
ends_with "q" q start_again 400 5 key --delay 0 q
wait_for 10 exited || fail "q did not end the program"
[ "$(exit_status)" = 0 ] || fail "q: exit status $(exit_status), expected 0"
last=$(writes_after "$from" "$closed_at" | grep Tromplet | tail -n 1 || true)
grep -qF "Stiffness (K/k): $expected" <<<"$last" ||
  fail "q: the last page the program wrote does not show the stiffness $expected: ${last:-no page after q}"
on_terminal stiffness_is "$expected"
wait_for 5 pane_has "after-exit" || fail "nothing after the exit"
after=$(pane_with_colours | grep -F after-exit | sed -E "s/${esc}\[(0|39|49)m//g")
[ "$after" = "after-exit" ] || fail "q: text after the exit is coloured: $(od -c <<<"$after" | head -n 2)"
echo "last page: ok"
