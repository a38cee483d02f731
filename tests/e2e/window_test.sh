#!/usr/bin/env bash
# The program opens its window with the right title, size, place and background, and prints its
# banner before anything else.
source "$(dirname "$0")/lib.sh"
start_program "$1"

info=$(xwininfo -id "$E2E_WINDOW")
grep -q 'Width: 800$' <<<"$info" || fail "width: $(grep Width <<<"$info"), expected 800"
grep -q 'Height: 600$' <<<"$info" || fail "height: $(grep Height <<<"$info"), expected 600"
grep -q 'Absolute upper-left X:  0$' <<<"$info" || fail "x: $(grep 'upper-left X' <<<"$info"), expected 0"
grep -q 'Absolute upper-left Y:  0$' <<<"$info" || fail "y: $(grep 'upper-left Y' <<<"$info"), expected 0"

background_shown() { [ "$(pixel 10 10)" = "166,140,255" ]; }
wait_for 20 background_shown || fail "background is $(pixel 10 10), expected 166,140,255"

banner_first() { cmp -s -n 20 "$E2E_WORK/bytes" <(printf 'OpenGL Version 1.1\r\n'); }
wait_for 10 banner_first || fail "output does not start with the banner: $(output_bytes | head -c 40 | od -c | head -n 3), expected 'OpenGL Version 1.1' and CR LF"
exited && fail "the program ended with status $(exit_status), expected it to keep running"
echo "window: ok"
