#!/usr/bin/env bash
# The program opens its window with the right title, size, place and background, and prints its
# banner before anything else.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Poll for a condition for up to $1 seconds.
wait_for() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}

cd "$work"
"$program" >out.txt 2>err.txt &
pid=$!

wait_for 20 xdotool search --name '^Tromplet$' >/dev/null || fail "no window titled Tromplet"
window=$(xdotool search --name '^Tromplet$' | head -n 1)
info=$(xwininfo -id "$window")
grep -q 'Width: 800$' <<<"$info" || fail "width: $info"
grep -q 'Height: 600$' <<<"$info" || fail "height: $info"
grep -q 'Absolute upper-left X:  0$' <<<"$info" || fail "x: $info"
grep -q 'Absolute upper-left Y:  0$' <<<"$info" || fail "y: $info"

pixel() {
  xwd -silent -id "$window" | convert xwd:- -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | grep -o '([0-9, ]*)' | head -n 1 | tr -d '() '
}
background_shown() { [ "$(pixel 10 10)" = "166,140,255" ]; }
wait_for 20 background_shown || fail "background is $(pixel 10 10), not 166,140,255"

[ "$(head -n 1 out.txt)" = "OpenGL Version 1.1" ] || fail "first line of output: $(head -n 1 out.txt)"
kill -0 "$pid" || fail "the program ended"
echo "window: ok"
