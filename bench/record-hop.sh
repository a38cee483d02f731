#!/usr/bin/env bash
# Records a hop with --record for the README's picture: the program at its defaults, a push held
# in the middle of the window for its first 3 s of toy time, then left alone until 8 s.
# Usage, on a display: bench/record-hop.sh BUILD_FOLDER CSV   (script/bench gives it a private Xvfb)
set -euo pipefail
build=$(cd "$1" && pwd)
csv=$2
"$build/tromplet" --record "$csv" >/dev/null 2>&1 &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

# The toy's time in the last row written, 0 before any.
toy_time() { grep -v '^[#t]' "$csv" 2>/dev/null | tail -n 1 | cut -d, -f1 | grep . || echo 0; }
until_time() {
  for _ in $(seq 1 300); do
    awk -v t="$(toy_time)" -v want="$1" 'BEGIN { exit !(t >= want) }' && return 0
    sleep 0.1
  done
  echo "record-hop: the record did not reach $1 s" >&2
  return 1
}
for _ in $(seq 1 150); do
  window=$(xdotool search --name '^Tromplet$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "${window:-}" ] || { echo "record-hop: no window" >&2; exit 1; }
# The record is written a second at a time: the press starts once the first rows are in.
until_time 0.001
xdotool mousemove --window "$window" 400 300 mousedown 1
until_time 3
xdotool mouseup 1
until_time 8
kill -TERM "$program"
wait "$program" || true
echo "record-hop: $(grep -vc '^#' "$csv") lines in $csv"
