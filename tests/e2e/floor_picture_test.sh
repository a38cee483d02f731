#!/usr/bin/env bash
# The floor picture is read from the working folder: without it the program says so in one line
# and runs on; with it (as generated next to the program) nothing is reported.
set -euo pipefail
program=$1
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

run_in() {
  (cd "$1" && exec "$program" >out.txt 2>err.txt) &
  pid=$!
  for _ in $(seq 1 200); do
    xdotool search --name '^Tromplet$' >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 0.5
  kill -0 "$pid" || fail "the program ended in $1"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  pid=""
}

mkdir "$work/without" "$work/with"
run_in "$work/without"
[ "$(cat "$work/without/err.txt")" = "dragoncc.ppm: No such file or directory" ] \
  || fail "without the picture: $(cat "$work/without/err.txt")"

cp "$(dirname "$program")/dragoncc.ppm" "$work/with/"
run_in "$work/with"
[ ! -s "$work/with/err.txt" ] || fail "with the picture: $(cat "$work/with/err.txt")"
echo "floor picture: ok"
