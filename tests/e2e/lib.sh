# Shared helpers for the end-to-end scripts: start the real program in a tmux pane on the X server
# that tests/with-xvfb started, then look at it and drive it as a person would.
# Every wait is a bounded poll.

set -euo pipefail

# A missing tool fails the run at once, by name: a check that cannot look must not pass or skip.
e2e_missing=""
for e2e_tool in tmux xdotool xwd xwininfo convert compare; do
  command -v "$e2e_tool" >/dev/null 2>&1 || e2e_missing="$e2e_missing $e2e_tool"
done
if [ -n "$e2e_missing" ]; then
  echo "FAIL: the end-to-end tests need these tools, not found on PATH:$e2e_missing" >&2
  exit 1
fi

E2E_SOCKET=""
E2E_STARTS=0
E2E_WORK=$(mktemp -d)
E2E_WINDOW=""

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${E2E_SOCKET:-}" ] && tmux -L "$E2E_SOCKET" has-session 2>/dev/null; then
    echo "--- pane ---" >&2
    tmux -L "$E2E_SOCKET" capture-pane -p -t e2e >&2 || true
  fi
  if [ -f "$E2E_WORK/err.txt" ]; then echo "--- stderr ---" >&2; cat "$E2E_WORK/err.txt" >&2; fi
  if [ -s "$E2E_WORK/status" ]; then echo "--- exit status: $(cat "$E2E_WORK/status")" >&2; fi
  exit 1
}

e2e_cleanup() {
  [ -z "$E2E_SOCKET" ] || tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

# wait_for SECONDS COMMAND...: true as soon as COMMAND succeeds, false after SECONDS. It looks
# every 0.2 s, or every E2E_LOOK seconds when a call sets that.
wait_for() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep "${E2E_LOOK:-0.2}"
  done
}

# start_program PROGRAM [FOLDER [ARGUMENT...]]: runs PROGRAM with the ARGUMENTs in FOLDER (default:
# a fresh empty folder) inside an 80-column tmux pane; standard error goes to $E2E_WORK/err.txt,
# the exit status to $E2E_WORK/status once it ends. Waits for the window.
start_program() {
  local program=$1 folder=${2:-$E2E_WORK/run} arguments=""
  shift $(($# < 2 ? $# : 2))
  [ $# -eq 0 ] || arguments=$(printf ' %q' "$@")
  # The program runs in another folder, so a relative path would name nothing there.
  [[ "$program" == /* ]] || program="$PWD/$program"
  mkdir -p "$folder"
  # Every start has a tmux server of its own, so nothing of an earlier start can get in its way.
  E2E_STARTS=$((E2E_STARTS + 1))
  E2E_SOCKET="tromplet-e2e-$$-$E2E_STARTS"
  rm -f "$E2E_WORK/status" "$E2E_WORK/bytes" "$E2E_WORK/err.txt" "$E2E_WORK/ready" "$E2E_WORK/events"
  local record=""
  if [ -n "${TROMPLET_EVENT_LOG_LIBRARY:-}" ]; then
    record="LD_PRELOAD='$TROMPLET_EVENT_LOG_LIBRARY' TROMPLET_EVENT_LOG='$E2E_WORK/events'"
    # The sanitizers' runtime wants to be the first library loaded; the recorder only passes
    # calls on.
    record="$record ASAN_OPTIONS='${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0'"
  fi
  # The pane waits for a line before it starts the program, so that every byte the program
  # writes is also recorded in $E2E_WORK/bytes. The line is sent only once the pane has turned
  # its echo off: sent sooner, on a busy machine, it is echoed ahead of the program's output.
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 30 \
    "stty -echo; : >'$E2E_WORK/ready'; read _; stty echo; cd '$folder' && DISPLAY='$DISPLAY' $record '$program'$arguments 2>'$E2E_WORK/err.txt'; echo \$? >'$E2E_WORK/status'; echo after-exit; sleep 600"
  tmux -L "$E2E_SOCKET" pipe-pane -t e2e -o "cat >>'$E2E_WORK/bytes'"
  wait_for 30 test -e "$E2E_WORK/ready" || fail "the pane did not start"
  tmux -L "$E2E_SOCKET" send-keys -t e2e Enter
  wait_for 30 find_window || fail "no window titled Tromplet"
}

# need_event_log: fails at once unless start_program records the program's events and writes
# (tests/support/EventLog.cpp, named by TROMPLET_EVENT_LOG_LIBRARY; CTest sets it).
need_event_log() {
  [ -f "${TROMPLET_EVENT_LOG_LIBRARY:-}" ] ||
    fail "TROMPLET_EVENT_LOG_LIBRARY must name the event recorder (build/tests/libevent_log.so)"
}

find_window() {
  E2E_WINDOW=$(xdotool search --name '^Tromplet$' 2>/dev/null | head -n 1)
  [ -n "$E2E_WINDOW" ]
}

# stop_program: ends the program with q and closes its pane; returns once its window is gone,
# so the next start cannot mistake the old window for its own.
stop_program() {
  key q
  wait_for 10 exited || fail "q did not end the program"
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  E2E_SOCKET=""
  window_gone() { ! xdotool search --name '^Tromplet$' >/dev/null 2>&1; }
  wait_for 10 window_gone || fail "the window outlived the program"
}

# The pane as text, and with its colour escapes.
pane() { tmux -L "$E2E_SOCKET" capture-pane -p -t e2e; }
pane_with_colours() { tmux -L "$E2E_SOCKET" capture-pane -e -p -t e2e; }
pane_has() { pane | grep -qF -- "$1"; }

# The full panel's last row begins so; a page that shows it is whole.
PANEL_LAST_ROW="   BlurTransparencyDecay (P/p): "
# wait_for_panel [SECONDS [WHAT]]: waits for the full panel on the pane (20 s unless told), or fails
# saying there is no panel (from WHAT).
wait_for_panel() {
  wait_for "${1:-20}" pane_has "$PANEL_LAST_ROW" || fail "no panel${2:+ $2}: $(pane | head -n 10)"
}

# pixel X Y: "R,G,B" of the window's pixel, 8 bits a channel.
pixel() {
  xwd -silent -id "$E2E_WINDOW" | convert xwd:- -crop "1x1+$1+$2" -depth 8 txt:- |
    tail -n 1 | grep -o '([0-9, ]*)' | head -n 1 | tr -d '() '
}

# screenshot FILE: the window as a PNG.
screenshot() { xwd -silent -id "$E2E_WINDOW" | convert xwd:- "$1"; }

# Keys go to the window under the pointer; keep the pointer over the window's top edge strip,
# where a move (without a button) does nothing to the program.
key() { xdotool mousemove 400 5 key --delay 30 "$@"; }

# trail_key_shows KEY FRAMES: presses KEY (u or U, the trail's length, which only the trail sees)
# where the pointer is, and waits until the panel shows a trail of FRAMES. Only a simulation step
# forms the panel, so once it shows, a step has run since the press. The pointer must be over the
# window already; it is not moved, since a move with a button held could push.
trail_key_shows() {
  xdotool key --delay 30 "$1"
  wait_for 10 pane_has "   BlurTimeFrames (U/u): $2"
}

# The wall clock in milliseconds.
now_ms() { local t=${EPOCHREALTIME/[.,]/}; echo $((t / 1000)); }

# differ A B: true when more than a few pixels of the two screenshots differ.
differ() {
  local ae
  ae=$(compare -metric AE -fuzz 5% "$1" "$2" null: 2>&1 || true)
  [[ "$ae" =~ ^[0-9.e+]+$ ]] || fail "compare $1 $2: $ae"
  awk -v ae="$ae" 'BEGIN { exit !(ae + 0 > 50) }'
}

# Everything the program wrote to the terminal, from the start.
output_bytes() { cat "$E2E_WORK/bytes" 2>/dev/null; }

exited() { [ -s "$E2E_WORK/status" ]; }
exit_status() { cat "$E2E_WORK/status"; }

# quadrant_picture FILE: a 256 by 256 floor picture with one solid colour in each quarter:
# red top-left, green top-right, blue bottom-left, yellow bottom-right (top = the file's first rows).
quadrant_picture() {
  convert \( -size 128x128 xc:'rgb(255,0,0)' xc:'rgb(0,255,0)' +append \) \
          \( -size 128x128 xc:'rgb(0,0,255)' xc:'rgb(255,255,0)' +append \) -append \
          -depth 8 "ppm:$1"
}

# sky_box FILE: the bounding box (WxH+X+Y) of everything that is not background above the floor's
# far edge (rows 0 to 439), where only the figure and its trail can stand.
sky_box() {
  convert "$1" -crop 800x440+0+0 +repage -fuzz 5% -format '%@' info:
}

# window_box: sky_box of the window as it is now.
window_box() { xwd -silent -id "$E2E_WINDOW" | sky_box xwd:-; }

# Parts of a WxH+X+Y box.
box_left() { sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+.*/\1/' <<<"$1"; }
box_top() { sed -E 's/.*\+([0-9]+)$/\1/' <<<"$1"; }

# wait_for_rest SECONDS: returns once the figure's box has stayed the same over five screenshots
# in a row, at least a second in all, and leaves it in E2E_REST_BOX; fails after SECONDS. A fixed
# sleep would be too short on a loaded machine and too long everywhere else.
wait_for_rest() {
  local limit=$1 box same=0 last=""
  local -a seen=()
  local end=$((SECONDS + limit))
  while [ $SECONDS -lt $end ]; do
    box=$(window_box)
    seen+=("$box")
    if [ "$box" = "$last" ]; then same=$((same + 1)); else same=1 last=$box; fi
    if [ $same -ge 5 ]; then E2E_REST_BOX=$box; return 0; fi
    sleep 0.25
  done
  local from=$((${#seen[@]} > 10 ? ${#seen[@]} - 10 : 0))
  fail "the figure did not come to rest within $limit s (expected one box 5 times in a row); last boxes: ${seen[*]:$from}"
}

# The most common colour in the 5 by 5 block around X Y, so that a stray pixel decides nothing.
colour_around() {
  xwd -silent -id "$E2E_WINDOW" | convert xwd:- -crop "5x5+$(($1 - 2))+$(($2 - 2))" -depth 8 txt:- |
    tail -n +2 | grep -o '([0-9, ]*)' | tr -d '() ' | sort | uniq -c | sort -rn | head -n 1 | awk '{print $2}'
}

# picture_colours FILE: every colour of a picture, one "R,G,B" a line.
picture_colours() {
  convert "$1" -format %c histogram:info:- | grep -o '^ *[0-9]*: ([0-9, ]*)' | sed 's/.*(//; s/[) ]//g'
}

# check_installed_launcher LAUNCHER PICTURE: started through an installed launcher from an empty
# folder, the program says nothing on standard error, writes nothing into that folder, and the
# floor point in front of the figure shows one of the colours of PICTURE, the picture installed
# with it (the floor shows its pictures as they are, unlit), until t takes the picture away.
# Leaves the program running.
check_installed_launcher() {
  local folder="$E2E_WORK/elsewhere" floor_x=448 floor_y=542 pictured
  [ -f "$2" ] || fail "no installed picture at $2"
  start_program "$1" "$folder"
  wait_for_panel 20 "from the installed program"
  [ ! -s "$E2E_WORK/err.txt" ] || fail "standard error from the installed program: $(cat "$E2E_WORK/err.txt")"
  [ ! -e "$folder/dragoncc.ppm" ] || fail "the launcher wrote into the working folder"
  pictured=$(colour_around $floor_x $floor_y)
  picture_colours "$2" | grep -qxF "$pictured" ||
    fail "the floor shows $pictured, none of the colours of $2: $(picture_colours "$2" | tr '\n' ' ')"
  key t
  plain_floor() { [ "$(colour_around $floor_x $floor_y)" != "$pictured" ]; }
  wait_for 10 plain_floor || fail "t did not change the floor ($pictured): the installed picture is not on it"
}
