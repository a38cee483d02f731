#!/usr/bin/env bash
# Records the short animation in the README: the real program hopping, pushed with the mouse, then
# swinging its camera around the floor.
#
# Usage: tools/record-demo.sh [BUILD_FOLDER] [OUTPUT.gif]
#   BUILD_FOLDER  a built program folder holding tromplet and dragoncc.ppm (default: build-release
#                 in the repository)
#   OUTPUT.gif    where the animation goes (default: docs/demo.gif in the repository)
#
# Needs Xvfb, xdotool, xwd and ImageMagick's convert. The program runs on a private Xvfb server
# started by tests/with-xvfb, so no display is needed and none in use is disturbed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The recording proper runs again inside with-xvfb, which sets DISPLAY.
if [ "${1:-}" != "--inside-xvfb" ]; then
  for tool in Xvfb xdotool xwd convert; do
    command -v "$tool" >/dev/null || { echo "record-demo: $tool is missing" >&2; exit 1; }
  done
  build=${1:-$root/build-release}
  output=${2:-$root/docs/demo.gif}
  if [ ! -x "$build/tromplet" ] || [ ! -f "$build/dragoncc.ppm" ]; then
    echo "record-demo: no tromplet and dragoncc.ppm in $build; build the program first" >&2
    exit 1
  fi
  build=$(cd "$build" && pwd)
  output=$(cd "$(dirname "$output")" && pwd)/$(basename "$output")
  exec "$root/tests/with-xvfb" "$0" --inside-xvfb "$build" "$output"
fi

build=$2
output=$3
frames=$(mktemp -d)
program=""
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  rm -rf "$frames"
}
trap cleanup EXIT

# The program reads its floor picture from the folder it starts in; its console panel is of no
# use here.
(cd "$build" && exec ./tromplet >/dev/null 2>"$frames/stderr") &
program=$!

window=""
for _ in $(seq 1 150); do
  window=$(xdotool search --name '^Tromplet$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  if ! kill -0 "$program" 2>/dev/null; then break; fi
  sleep 0.2
done
if [ -z "$window" ]; then
  echo "record-demo: no window titled Tromplet appeared" >&2
  cat "$frames/stderr" >&2
  exit 1
fi
# Give the window a moment to show its first frame.
sleep 0.3

# What happens when, in tenths of a second from the start: a moment at rest, a push held in the
# middle of the window, which sets the hopper hopping high, then a click in the right-hand strip,
# which pans the camera for three seconds.
declare -A events=(
  [10]="mousemove 400 300 mousedown 1"
  [24]="mouseup 1"
  [28]="mousemove 750 300 click 1"
)
length=66
interval_us=100000

# Frames are grabbed on a fixed beat; one that comes late keeps its real time, so the animation
# runs at the program's own speed however slow the grabs are.
start=${EPOCHREALTIME//[!0-9]/}
stamps=()
tenth=0
count=0
while [ "$tenth" -lt "$length" ]; do
  if [ -n "${events[$tenth]:-}" ]; then
    # shellcheck disable=SC2086
    xdotool ${events[$tenth]}
  fi
  printf -v name '%04d' "$count"
  xwd -id "$window" -silent >"$frames/$name.xwd"
  now=${EPOCHREALTIME//[!0-9]/}
  stamps+=("$now")
  count=$((count + 1))
  next=$(((now - start) / interval_us + 1))
  # A grab that ran late skips beats, but not the events due on them.
  while [ "$((tenth + 1))" -lt "$next" ]; do
    tenth=$((tenth + 1))
    if [ -n "${events[$tenth]:-}" ]; then
      # shellcheck disable=SC2086
      xdotool ${events[$tenth]}
    fi
  done
  tenth=$next
  wait_us=$((start + next * interval_us - ${EPOCHREALTIME//[!0-9]/}))
  if [ "$wait_us" -gt 0 ]; then sleep "$(printf '0.%06d' "$wait_us")"; fi
done

xdotool mousemove 400 5 key q
for _ in $(seq 1 50); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program" 2>/dev/null; then kill "$program"; fi
wait "$program" 2>/dev/null || true
program=""

# Each frame shows until the next was grabbed, in hundredths of a second as GIF counts time.
arguments=()
for ((i = 0; i < count; i++)); do
  if [ $((i + 1)) -lt "$count" ]; then
    delay=$(((stamps[i + 1] - stamps[i] + 5000) / 10000))
  else
    delay=10
  fi
  printf -v name '%04d' "$i"
  convert "$frames/$name.xwd" -resize 400x300 "$frames/$name.png"
  arguments+=(-delay "$delay" "$frames/$name.png")
done
convert -loop 0 "${arguments[@]}" +dither -colors 128 -layers Optimize "$output"
echo "record-demo: $count frames in $output ($(stat -c %s "$output") bytes)"
