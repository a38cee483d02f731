#!/usr/bin/env bash
# The floor picture: missing, malformed and good.
source "$(dirname "$0")/lib.sh"
program=$1

# A floor point in front of the figure, (0.3, 0.1, 0), seen from the start-up camera. With the
# quarter-coloured picture it shows the top-right quarter: green.
floor_x=448 floor_y=542
# Once its panel is up the program has read the picture (or failed to); a second on, it still runs.
running_for_a_while() { wait_for 20 pane_has "   Textures (t): " && sleep 1 && ! exited; }

case_folder() { mkdir -p "$E2E_WORK/$1"; echo "$E2E_WORK/$1"; }

# Missing: one perror line, the program runs, and the texture key changes nothing on the floor.
start_program "$program" "$(case_folder missing)"
running_for_a_while || fail "ended without a picture: status $(exit_status)"
[ "$(cat "$E2E_WORK/err.txt")" = "dragoncc.ppm: No such file or directory" ] ||
  fail "standard error without a picture: '$(cat "$E2E_WORK/err.txt")', expected 'dragoncc.ppm: No such file or directory'"
wait_for_panel
plain=$(colour_around $floor_x $floor_y)
key t
# The panel shows that t arrived; only then can an unchanged floor mean anything. It is looked at
# over a second, as frames keep coming.
wait_for 10 pane_has "   Textures (t): 0" || fail "t did not reach the program: row 9 is '$(pane | sed -n 9p)', expected '   Textures (t): 0'"
for _ in 1 2 3 4; do
  now=$(colour_around $floor_x $floor_y)
  [ "$now" = "$plain" ] || fail "t changed a floor that has no picture: it shows $now, expected $plain as before"
  sleep 0.3
done
stop_program

# Malformed: its one line, and the program runs.
folder=$(case_folder malformed)
printf 'P3\n2 2\n255\n0 0 0 0 0 0 0 0 0 0 0 0\n' >"$folder/dragoncc.ppm"
start_program "$program" "$folder"
running_for_a_while || fail "ended with a malformed picture: status $(exit_status)"
[ "$(cat "$E2E_WORK/err.txt")" = "dragoncc.ppm: Not a raw PPM file" ] ||
  fail "standard error with a malformed picture: '$(cat "$E2E_WORK/err.txt")', expected 'dragoncc.ppm: Not a raw PPM file'"
stop_program

# The picture the build draws reads without a word.
folder=$(case_folder generated)
cp "$(dirname "$program")/dragoncc.ppm" "$folder/"
start_program "$program" "$folder"
running_for_a_while || fail "ended with the generated picture: status $(exit_status)"
[ ! -s "$E2E_WORK/err.txt" ] || fail "standard error with the generated picture: '$(cat "$E2E_WORK/err.txt")', expected nothing"
stop_program

# Good: the floor shows it, and t takes it away.
folder=$(case_folder good)
quadrant_picture "$folder/dragoncc.ppm"
start_program "$program" "$folder"
shows_green() { [ "$(colour_around $floor_x $floor_y)" = "0,255,0" ]; }
wait_for 20 shows_green || fail "floor shows $(colour_around $floor_x $floor_y), expected the picture's green 0,255,0"
[ ! -s "$E2E_WORK/err.txt" ] || fail "standard error with a good picture: '$(cat "$E2E_WORK/err.txt")', expected nothing"
key t
not_green() { [ "$(colour_around $floor_x $floor_y)" != "0,255,0" ]; }
wait_for 10 not_green || fail "t left the picture on the floor"
key t
wait_for 10 shows_green || fail "a second t did not bring the picture back"
echo "files: ok"
