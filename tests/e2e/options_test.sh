#!/usr/bin/env bash
# The command line: an unknown option or a stray argument ends the program at once with status 2
# and one line on standard error that names it, before any window and with no display at all,
# through the installed launcher too; the toolkit's own options still start it.
source "$(dirname "$0")/lib.sh"
program=$1
[[ "$program" == /* ]] || program="$PWD/$program"
prefix="$E2E_WORK/prefix"
cmake --install "$(dirname "$program")" --prefix "$prefix" >/dev/null ||
  fail "cmake --install $(dirname "$program") --prefix $prefix failed"
launcher="$prefix/bin/tromplet"
mkdir -p "$E2E_WORK/run"

# refused MESSAGE COMMAND...: COMMAND ends with status 2, writes nothing on standard output and
# MESSAGE as its one line on standard error. A program that took the arguments would run on, so
# the bound only turns that into a failure.
refused() {
  local message=$1 status=0
  shift
  timeout 60 "$@" </dev/null >"$E2E_WORK/out" 2>"$E2E_WORK/err" || status=$?
  [ "$status" = 2 ] || fail "$*: status $status, expected 2 (124: still running after 60 s); standard error: $(cat "$E2E_WORK/err")"
  [ ! -s "$E2E_WORK/out" ] || fail "$*: standard output $(head -c 200 "$E2E_WORK/out" | od -c | head -n 3), expected nothing"
  cmp -s "$E2E_WORK/err" <(printf '%s\n' "$message") ||
    fail "$*: standard error '$(cat "$E2E_WORK/err")', expected the one line '$message'"
}

bogus="tromplet: unknown option '--bogus' (see tromplet --help)"
stray="tromplet: unexpected argument 'stray' (see tromplet --help)"
no_display_name="tromplet: option '-display' needs a value (see tromplet --help)"

# refusals ENVIRONMENT...: the refusals, from the program and through the launcher, with env and
# the ENVIRONMENT it is given.
refusals() {
  local start
  for start in "$program" "$launcher"; do
    refused "$bogus" "$@" "$start" --bogus
    refused "$stray" "$@" "$start" stray
    refused "$no_display_name" "$@" "$start" -sync -display
  done
}
refusals env "DISPLAY=$DISPLAY"
# The toolkit, which needs a display, is never reached: had it been, it would have ended the
# program with its status 1 and "failed to open display".
refusals env -u DISPLAY

# --help and --version are answered by the program itself, as through the launcher, with no
# display: status 0, the answer on standard output, nothing on standard error.
for start in "$program" "$launcher"; do
  status=0
  env -u DISPLAY timeout 60 "$start" --help </dev/null >"$E2E_WORK/out" 2>"$E2E_WORK/err" || status=$?
  [ "$status" = 0 ] || fail "$start --help: status $status; standard error: $(cat "$E2E_WORK/err")"
  [ ! -s "$E2E_WORK/err" ] || fail "$start --help wrote on standard error: $(cat "$E2E_WORK/err")"
  head -n 1 "$E2E_WORK/out" | grep -q '^Usage: tromplet ' || fail "$start --help: $(head -n 3 "$E2E_WORK/out")"
  grep -qF '  K/k  leg stiffness by 1' "$E2E_WORK/out" || fail "$start --help lacks the keys: $(cat "$E2E_WORK/out")"
  status=0
  out=$(env -u DISPLAY timeout 60 "$start" --version 2>&1 </dev/null) || status=$?
  [ "$status" = 0 ] && [[ "$out" =~ ^tromplet\ [0-9]+\.[0-9]+\.[0-9]+$ ]] ||
    fail "$start --version: status $status, printed '$out'"
done

# The toolkit's own options start the program: its window and its panel, nothing on standard error.
quadrant_picture "$E2E_WORK/run/dragoncc.ppm"
start_program "$program" "$E2E_WORK/run" -display "$DISPLAY" -sync -geometry 800x600+0+0
wait_for_panel 20 "with the toolkit's options"
[ ! -s "$E2E_WORK/err.txt" ] || fail "standard error with the toolkit's options: $(cat "$E2E_WORK/err.txt")"
stop_program

# The program's own options refuse a value the keys would never reach, just as early.
for start in "$program" "$launcher"; do
  refused "tromplet: option '--mass' takes a number of at least 0.05, not '0' (see tromplet --help)" \
    env -u DISPLAY "$start" --mass 0
  refused "tromplet: option '--mass' takes a number of at least 0.05, not '0' (see tromplet --help)" \
    env "DISPLAY=$DISPLAY" "$start" --mass 0
done

# They start the toy with their values, and the keys step on from there.
start_program "$program" "$E2E_WORK/run" --stiffness 400 --mass=0.5
wait_for 20 pane_has "   Stiffness (K/k): 400.000000" || fail "no stiffness of 400 on the panel: $(pane)"
pane_has "   Mass (M/m): 0.500000" || fail "no mass of 0.5 on the panel: $(pane)"
key K
wait_for 10 pane_has "   Stiffness (K/k): 401.000000" || fail "K did not step 400 to 401: $(pane)"
[ ! -s "$E2E_WORK/err.txt" ] || fail "standard error with the program's options: $(cat "$E2E_WORK/err.txt")"
stop_program

# Started with the panel off, the terminal shows the short panel the key would leave.
start_program "$program" "$E2E_WORK/run" --panel=0 --speed 0.5
wait_for 20 pane_has "Toggle this display (i): 0" || fail "no short panel with --panel=0: $(pane)"
! pane_has "Stiffness (K/k)" || fail "the full panel with --panel=0: $(pane)"
[ ! -s "$E2E_WORK/err.txt" ] || fail "standard error with --panel=0 --speed 0.5: $(cat "$E2E_WORK/err.txt")"
stop_program
echo "options: ok"
