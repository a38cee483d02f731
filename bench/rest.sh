#!/usr/bin/env bash
# What the program costs when nobody touches it, at the default settings, measured from outside:
#  (a) bytes and pages a second into a file;
#  (b) processor time of the program and of a tmux server (100 by 40) that shows its panel;
#  (c) processor time of the program alone with the panel switched off (key i);
# each as a share of one core, beside the floor that the frames alone cost: the frame benchmark's
# processor time per frame at the defaults times 60 frames a second.
# Usage, on a display: bench/rest.sh BUILD_FOLDER [SECONDS]   (script/bench gives it a private Xvfb)
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-10}
work=$(mktemp -d)
socket="tromplet-rest-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  pkill -f "^$build/tromplet\$" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
percent() { awk -v t="$1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / (hz * s) }'; }
window_up() {
  for _ in $(seq 1 150); do
    xdotool search --name '^Tromplet$' >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  echo "rest: no window" >&2
  return 1
}
window_gone() {
  for _ in $(seq 1 50); do
    xdotool search --name '^Tromplet$' >/dev/null 2>&1 || return 0
    sleep 0.2
  done
}
# Start-up and the first drop are over after two seconds; then the program stands still.
settle() { sleep 2; }

# The floor: the frames' own cost.
(cd "$build" && bench/frame_bench --benchmark_filter='^Frame/defaults/' --benchmark_repetitions=3 \
  --benchmark_out="$work/frame.json" --benchmark_out_format=json >/dev/null)
frame_ms=$(awk -F': ' '/"name": "Frame\/defaults\/.*_median"/ { found = 1 }
  found && /"cpu_time"/ { gsub(/,/, "", $2); printf "%.2f", $2; exit }' "$work/frame.json")
floor=$(awk -v ms="$frame_ms" 'BEGIN { printf "%.1f", ms * 60 / 10 }')

# (a) and (c): standard output into a file, the panel on, then off.
into_file() {
  local panel=$1
  (cd "$build" && exec ./tromplet >"$work/out.txt" 2>/dev/null) &
  local pid=$!
  window_up
  [ "$panel" = off ] && xdotool mousemove 400 5 key i
  settle
  local size0 ticks0 size1 ticks1
  size0=$(stat -c %s "$work/out.txt") ticks0=$(ticks $pid)
  sleep "$seconds"
  size1=$(stat -c %s "$work/out.txt") ticks1=$(ticks $pid)
  kill $pid
  wait $pid 2>/dev/null || true
  window_gone
  file_bytes=$((size1 - size0))
  file_pages=$(head -c "$size1" "$work/out.txt" | tail -c +$((size0 + 1)) | { grep -ao $'\e\\[H' || true; } | wc -l)
  program_cpu=$(percent $((ticks1 - ticks0)))
}
into_file on
bytes_per_second=$((file_bytes / seconds))
pages_per_second=$(awk -v p="$file_pages" -v s="$seconds" 'BEGIN { printf "%.1f", p / s }')
file_cpu=$program_cpu
into_file off
off_cpu=$program_cpu

# (b): the panel in a tmux pane.
tmux -L "$socket" -f /dev/null new-session -d -x 100 -y 40 \
  "cd '$build' && DISPLAY='$DISPLAY' exec ./tromplet 2>/dev/null"
window_up
settle
program_pid=$(tmux -L "$socket" display -p '#{pane_pid}')
server_pid=$(tmux -L "$socket" display -p '#{pid}')
p0=$(ticks "$program_pid") s0=$(ticks "$server_pid")
sleep "$seconds"
p1=$(ticks "$program_pid") s1=$(ticks "$server_pid")
tmux -L "$socket" kill-server
window_gone
tmux_program=$(percent $((p1 - p0)))
tmux_server=$(percent $((s1 - s0)))
tmux_total=$(awk -v a="$tmux_program" -v b="$tmux_server" 'BEGIN { printf "%.1f", a + b }')

echo "At rest for $seconds s, default settings (one core = 100 %):"
echo "  frames alone (floor): ${frame_ms} ms of processor time a frame x 60 frames a second = ${floor} %"
echo "  (a) into a file: $bytes_per_second bytes/s ($((bytes_per_second / 1024)) KiB/s), $pages_per_second pages/s; program ${file_cpu} %"
echo "  (b) in tmux: program ${tmux_program} % + tmux server ${tmux_server} % = ${tmux_total} %"
echo "  (c) panel off: program ${off_cpu} % = $(awk -v a="$off_cpu" -v f="$floor" 'BEGIN { printf "%.2f", a / f }') x the floor"
echo "  targets: (a) at most 64 KiB/s; (b) at most 25 %; (c) at most 1.3 x the floor"
