#!/usr/bin/env bash
# --record FILE writes the measurements while the program runs, and whole however it ends: after
# q and after a SIGTERM the file ends with a complete row. Each row has a value for every column,
# the time goes forward, and the energy's account balances, a push and a key included. A file
# that cannot be written ends the program before its window, with one line, and so does one that
# holds something else, which is left as it is. A disk that fills, or a limit on the file's size,
# is said at once; the program goes on without recording, the file keeps whole rows, and q ends
# it with status 3.
source "$(dirname "$0")/lib.sh"
program=$1

# The rows after the column names, and a column's value in the last of them.
data_rows() { grep -v '^#' "$1" 2>/dev/null | tail -n +2; }
last_value() {
  local column
  column=$(grep -v '^#' "$1" | head -n 1 | tr , '\n' | grep -nx "$2" | cut -d: -f1)
  data_rows "$1" | tail -n 1 | cut -d, -f"$column"
}
has_rows() { [ "$(data_rows "$1" | wc -l)" -ge "$2" ]; }
pushed() { awk -v v="$(last_value "$1" push_vertical_given_j 2>/dev/null)" 'BEGIN { exit !(v + 0 > 0) }'; }
keyed() { awk -v v="$(last_value "$1" keys_changed_j 2>/dev/null)" 'BEGIN { exit !(v + 0 != 0) }'; }

size_is_not() { [ "$(stat -c %s "$1")" != "$2" ]; }

# ready_to_end FILE: sets before to the file's size at a moment when a row waits in memory for
# the end to write. Lines are written at the step whose row has waited a second, so just after a
# write nothing waits until the next step, and on a busy machine an end could come first. A key of
# the trail's length (which the account does not see) shows in the panel at the step after it,
# and that step recorded its row first: if the file has not grown since before, that row waits.
# Should a write come meanwhile, it tries again.
ready_to_end() {
  local press
  xdotool mousemove 400 5
  for press in u:4 U:5 u:4 U:5 u:4 U:5 u:4 U:5 u:4 U:5; do
    before=$(stat -c %s "$1")
    E2E_LOOK=0.02 trail_key_shows "${press%:*}" "${press#*:}" ||
      fail "the trail's key did not reach the panel: $(pane | grep BlurTimeFrames)"
    size_is_not "$1" "$before" || return 0
  done
  fail "$1 was written during each of 10 tries to end between two writes"
}

# check_file FILE: whole rows, time forward, and every row's account closed: the energy now less
# the energy at the start is what was booked, to within a millionth of what flowed, whatever the
# steps a busy machine gave (the README derives the bound).
check_file() {
  local file=$1
  [ "$(tail -c 1 "$file" | od -An -tx1 | tr -d ' ')" = 0a ] || fail "$file does not end with a line end"
  grep -q '^# tromplet ' "$file" || fail "$file has no version line"
  grep -q '^# stiffness,250$' "$file" || fail "$file does not name the stiffness"
  grep -q '^# link,index.html' "$file" || fail "$file has no link"
  grep -v '^#' "$file" | awk -F, '
    NR == 1 { columns = NF; for (i = 1; i <= NF; i++) at[$i] = i; next }
    NF != columns { printf "row %d has %d values for %d columns: %s\n", NR, NF, columns, $0; bad = 1; exit }
    NR > 2 && $1 < time { printf "row %d goes back in time\n", NR; bad = 1; exit }
    NR == 2 { start = $at["total_j"] }
    { switches = $at["contact_switches_j"]
      flows = $at["leg_damper_taken_j"] + $at["horizontal_damper_taken_j"] \
        + $at["push_vertical_given_j"] + $at["push_sideways_given_j"] \
        + (switches < 0 ? -switches : switches) + $at["limits_taken_j"]
      accounted = $at["push_vertical_given_j"] + $at["push_sideways_given_j"] - $at["leg_damper_taken_j"] \
        - $at["horizontal_damper_taken_j"] + switches - $at["limits_taken_j"] + $at["keys_changed_j"]
      residue = $at["total_j"] - start - accounted
      if ((residue < 0 ? -residue : residue) > 1e-6 * flows + 1e-9) {
        printf "row %d: the account is off by %g of %g\n", NR, residue, flows; bad = 1; exit
      }
      time = $1 }
    END { if (NR < 3) { print "fewer than two rows"; bad = 1 } exit bad }' \
    >"$E2E_WORK/check" || fail "$file: $(cat "$E2E_WORK/check")"
}

# Ended by q, after a push held in the middle of the window and a heavier mass by its key.
csv=$E2E_WORK/by-q.csv
start_program "$program" "" --record "$csv"
wait_for 30 has_rows "$csv" 20 || fail "no rows reached $csv while the program ran"
xdotool mousemove --window "$E2E_WINDOW" 400 300 mousedown 1
wait_for 30 pushed "$csv" || { xdotool mouseup 1; fail "the push never showed in $csv"; }
xdotool mouseup 1
for _ in 1 2 3 4 5; do key M; done
wait_for 30 keyed "$csv" || fail "the mass's key never showed in $csv"
# The rows since the last write wait in memory: the end writes them.
ready_to_end "$csv"
key q
wait_for 10 exited || fail "q did not end the program"
[ "$(stat -c %s "$csv")" -gt "$before" ] || fail "nothing was written at the end by q"
[ "$(exit_status)" = 0 ] || fail "ended by q with status $(exit_status)"
check_file "$csv"
pushed "$csv" || fail "the last row of $csv has no push work"
tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true

# Ended by SIGTERM.
csv=$E2E_WORK/by-term.csv
start_program "$program" "" --record "$csv"
wait_for 30 has_rows "$csv" 20 || fail "no rows reached $csv while the program ran"
ready_to_end "$csv"
# The program itself, not the pane's shell whose command line names the file too.
pkill -TERM -f -- "^[^ ]*$(basename "$program") --record $csv\$" || fail "no program to end"
wait_for 10 exited || fail "SIGTERM did not end the program"
[ "$(stat -c %s "$csv")" -gt "$before" ] || fail "nothing was written at the end by SIGTERM"
[ "$(exit_status)" = 143 ] || fail "ended by SIGTERM with status $(exit_status)"
check_file "$csv"

# refused_before_window PATH LINE: --record PATH ends the program with status 2 before any window
# (no display needed), with one line on standard error that begins with LINE and nothing on
# standard output.
refused_before_window() {
  local status
  set +e
  DISPLAY= "$program" --record "$1" >"$E2E_WORK/out" 2>"$E2E_WORK/err"
  status=$?
  set -e
  [ "$status" = 2 ] || fail "--record $1 gave status $status"
  [ "$(wc -l <"$E2E_WORK/err")" = 1 ] || fail "--record $1 said: $(cat "$E2E_WORK/err")"
  grep -qF -- "$2" "$E2E_WORK/err" || fail "--record $1 said: $(cat "$E2E_WORK/err")"
  [ ! -s "$E2E_WORK/out" ] || fail "--record $1 still wrote: $(cat "$E2E_WORK/out")"
}

# A file that cannot be written.
refused_before_window "$E2E_WORK/no/such/folder/x.csv" \
  "tromplet: option '--record' cannot write '$E2E_WORK/no/such/folder/x.csv': No such file or directory"

# A record file's place that holds something else (the floor picture, say) is left as it is.
printf 'P6\n2 1\n255\n\377\0\0\0\377\0' >"$E2E_WORK/dragoncc.ppm"
cp "$E2E_WORK/dragoncc.ppm" "$E2E_WORK/picture-before"
refused_before_window "$E2E_WORK/dragoncc.ppm" \
  "tromplet: option '--record' will not write over '$E2E_WORK/dragoncc.ppm', which is not a record"
cmp -s "$E2E_WORK/dragoncc.ppm" "$E2E_WORK/picture-before" || fail "the floor picture was changed"

# failure_said LINE: the program said LINE once on standard error, and nothing else but the line
# of the floor picture that the empty folder it runs in lacks; it went on (a key still reaches the
# panel), and q ends it with status 3.
failure_said() {
  wait_for 60 grep -q record "$E2E_WORK/err.txt" || fail "nothing was said of the record file"
  [ "$(grep -v '^dragoncc.ppm: ' "$E2E_WORK/err.txt")" = "$1" ] ||
    fail "the failed write was said as: $(cat "$E2E_WORK/err.txt")"
  xdotool mousemove 400 5
  trail_key_shows u 4 || fail "the program did not go on after the failed write"
  key q
  wait_for 10 exited || fail "q did not end the program"
  [ "$(exit_status)" = 3 ] || fail "ended by q after a failed write with status $(exit_status)"
}

# A disk that is full: the first write fails.
start_program "$program" "" --record /dev/full
failure_said "tromplet: cannot write '/dev/full': No space left on device; recording stopped"

# A limit on the file's size (ulimit -f, in kilobytes): the rows up to it are kept whole.
limited=$E2E_WORK/limited
printf '#!/usr/bin/env bash\nulimit -f 100\nexec %q "$@"\n' "$(readlink -f "$program")" >"$limited"
chmod +x "$limited"
csv=$E2E_WORK/limited.csv
start_program "$limited" "" --record "$csv"
failure_said "tromplet: cannot write '$csv': File too large; recording stopped"
[ "$(stat -c %s "$csv")" -le 102400 ] || fail "$csv grew past its limit"
check_file "$csv"
echo "PASS: record"
