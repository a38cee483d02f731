#!/usr/bin/env bash
# Left alone with its standard output going to a file, the program writes its panel only when it
# says something new: the file stays small, and what it ends with is the full panel.
source "$(dirname "$0")/lib.sh"
program=$1
folder="$E2E_WORK/run"
mkdir -p "$folder"
out="$E2E_WORK/out.txt"

(cd "$folder" && exec "$program" >"$out" 2>"$E2E_WORK/err.txt") &
pid=$!
wait_for 30 find_window || fail "no window titled Tromplet"
# Past start-up and the first drop.
sleep 2
kill -0 $pid 2>/dev/null || fail "the program ended"
before=$(stat -c %s "$out")
sleep 5
after=$(stat -c %s "$out")
kill -0 $pid 2>/dev/null || fail "the program ended"
growth=$((after - before))
# Far below what a page at every step would write (tens of megabytes a second), and far above
# what paced pages need (tens of kilobytes), so a busy machine decides nothing.
[ $growth -lt 1000000 ] || fail "standard output grew by $growth bytes in 5 s at rest, expected under 1000000"
tail -c 2000 "$out" | sed -E $'s/\e\\[[0-9;]*[A-Za-z]//g' | grep -qF "${PANEL_LAST_ROW}0.957000" ||
  fail "the file does not end with the full panel: $(tail -c 300 "$out" | od -c | tail -n 5)"

key q
status=0
wait $pid || status=$?
[ $status -eq 0 ] || fail "q: exit status $status, expected 0"
echo "rest: ok, $growth bytes in 5 s"
