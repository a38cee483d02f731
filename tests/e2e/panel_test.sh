#!/usr/bin/env bash
# The console panel as a person sees it in an 80-column terminal, and the keys that change it.
source "$(dirname "$0")/lib.sh"
folder="$E2E_WORK/run"
mkdir -p "$folder"
# With a picture on the floor, t shows in the window whether or not the panel is on.
quadrant_picture "$folder/dragoncc.ppm"
start_program "$1" "$folder"

esc=$'\e'
# Row N of the pane, as text.
row() { pane | sed -n "${1}p"; }

# The pane's colours as a person sees them: a line for each row, one letter for each character
# the row shows, for the background it stands on (k black, d the terminal's own, o any other),
# then '|' and one letter for each character's foreground (d the terminal's own, c a colour).
# tmux writes an attribute only where it changes, from one row to the next too, so the escapes
# are followed through the whole pane. Erased cells after a row's text do not show in a capture.
pane_cell_colours() {
  local line codes code bg=d fg=d bgs fgs
  local sgr=$'^\e\\[([0-9;]*)m(.*)$' other_escape=$'^\e'
  local -a list
  while IFS= read -r line; do
    bgs="" fgs=""
    while [ -n "$line" ]; do
      if [[ $line =~ $sgr ]]; then
        codes=${BASH_REMATCH[1]:-0} line=${BASH_REMATCH[2]}
        IFS=';' read -r -a list <<<"$codes"
        while [ ${#list[@]} -gt 0 ]; do
          code=${list[0]} list=("${list[@]:1}")
          case $code in
            0) bg=d fg=d ;;
            39) fg=d ;;
            3[0-7] | 9[0-7]) fg=c ;;
            38) fg=c; [ "${list[0]:-}" = 5 ] && list=("${list[@]:2}") || list=("${list[@]:4}") ;;
            49) bg=d ;;
            40) bg=k ;;
            4[1-7] | 10[0-7]) bg=o ;;
            48)
              if [ "${list[0]:-}" = 5 ]; then
                [[ ${list[1]:-} =~ ^(0|16)$ ]] && bg=k || bg=o
                list=("${list[@]:2}")
              else
                [ "${list[*]:1:3}" = "0 0 0" ] && bg=k || bg=o
                list=("${list[@]:4}")
              fi
              ;;
          esac
        done
      elif [[ $line =~ $other_escape ]]; then
        line=${line:1}
      else
        bgs+=$bg fgs+=$fg line=${line:1}
      fi
    done
    echo "$bgs|$fgs"
  done < <(pane_with_colours)
}

# rows_on_black FIRST LAST: every character of those rows stands on black.
rows_on_black() {
  local colours r bgs
  colours=$(pane_cell_colours)
  for r in $(seq "$1" "$2"); do
    bgs=$(sed -n "${r}p" <<<"$colours" | cut -d'|' -f1)
    [[ $bgs =~ ^k*$ ]] || { echo "row $r: $bgs"; return 1; }
  done
}

wait_for_panel

# The full panel at start-up, row by row. Rows 5 and 7 change from step to step.
expected=(
  "Tromplet"
  "Toggle this display (i): 1"
  ""
  "Timing"
  "   DeltaTime: *"
  "   Frames Per Second (R/r): 60"
  "   Actual Frames Per Second: *"
  "Detail parameters"
  "   Textures (t): 1"
  "   LevelOfDetail (+/-): 40"
  "Simulation parameters"
  "   Stiffness (K/k): 250.000000"
  "   Damping (B/b): 10.000000"
  "   Active Force (F/f): 40.000000"
  "   Mass (M/m): 1.000000"
  "   Gravity (G/g): 9.810000"
  "   Gravity Offset (O/o): 0.700000"
  "   HorizontalForce (H/h): 4.000000"
  "   HorizontalDamping (S/s): 6.000000"
  "   BlurTimeFrames (U/u): 5"
  "   BlurTransparency (Y/y): 0.025000"
  "   BlurTransparencyDecay (P/p): 0.957000"
  ""
)
screen=$(pane)
for i in "${!expected[@]}"; do
  line=$(sed -n "$((i + 1))p" <<<"$screen")
  # shellcheck disable=SC2053
  [[ "$line" == ${expected[$i]} ]] || fail "row $((i + 1)) is '$line', expected '${expected[$i]}'"
done
[[ "$(sed -n 5p <<<"$screen")" =~ ^"   DeltaTime: "[0-9]+\.[0-9]{6}$ ]] ||
  fail "row 5 is '$(sed -n 5p <<<"$screen")', expected '   DeltaTime: ' and a number with six decimals"
[[ "$(sed -n 7p <<<"$screen")" =~ ^"   Actual Frames Per Second: "[0-9]+$ ]] ||
  fail "row 7 is '$(sed -n 7p <<<"$screen")', expected '   Actual Frames Per Second: ' and a whole number"

# Colours: light red title, yellow headings, cyan labels, white values.
coloured=$(pane_with_colours)
crow() { sed -n "${1}p" <<<"$coloured"; }
[[ "$(crow 1)" == *"${esc}[91m"*"Tromplet"* ]] || fail "title colour: $(crow 1 | od -c | head -n 2)"
for r in 4 8 11; do
  [[ "$(crow $r)" == "${esc}[93m"* ]] || fail "heading colour on row $r: $(crow $r | od -c | head -n 2)"
done
for r in 2 6 12 22; do
  [[ "$(crow $r)" == *"${esc}[36m"*"${esc}[97m"[0-9]* ]] || fail "label and value colours on row $r: $(crow $r | od -c | head -n 3)"
done

# Black behind every row, whatever the terminal's own background.
off_black=$(rows_on_black 1 22) ||
  fail "the panel's text does not all stand on black (k black, d the terminal's own): $off_black"

# K raises the stiffness by one.
key K
wait_for 10 pane_has "   Stiffness (K/k): 251.000000" || fail "K: row 12 is '$(row 12)', expected '   Stiffness (K/k): 251.000000'"

# i shows the short panel, and it stays while keys change what the full one would show. That the
# keys arrived shows in the window: t takes the picture off the floor, and K went before it.
short_expected="rows 1 to 4 'Tromplet', '', 'Toggle this display (i): 0', '' and nothing below"
short_panel() { [ "$(row 1)" = "Tromplet" ] && [ -z "$(row 2)" ] &&
  [ "$(row 3)" = "Toggle this display (i): 0" ] && [ -z "$(row 4)" ] && [ -z "$(pane | sed -n '5,$p' | tr -d ' ')" ]; }
floor_x=448 floor_y=542
floor_green() { [ "$(colour_around $floor_x $floor_y)" = "0,255,0" ]; }
floor_changed() { ! floor_green; }
wait_for 20 floor_green || fail "floor shows $(colour_around $floor_x $floor_y), expected the picture's green 0,255,0"
key i
wait_for 10 short_panel || fail "i: $(pane | head -n 6), expected $short_expected"
off_black=$(rows_on_black 1 4) || fail "the short panel's text does not all stand on black: $off_black"
key K t
wait_for 10 floor_changed || fail "K and t did not reach the program: the floor still shows the picture's green"
# Longer than the second after which an unchanged page is sent again.
for _ in 1 2 3 4 5 6; do
  short_panel || fail "the short panel did not stay after K and t: $(pane | head -n 14), expected $short_expected"
  sleep 0.3
done
key i
wait_for 10 pane_has "   Stiffness (K/k): 252.000000" ||
  fail "second i: row 12 is '$(row 12)', expected '   Stiffness (K/k): 252.000000' (K on the short panel counts)"
pane_has "   Textures (t): 0" || fail "second i: row 9 is '$(row 9)', expected '   Textures (t): 0'"

# q ends the program with status 0 and leaves the terminal's colours as they were.
key q
wait_for 10 exited || fail "q did not end the program"
[ "$(exit_status)" = 0 ] || fail "q: exit status $(exit_status), expected 0"
wait_for 5 pane_has "after-exit" || fail "nothing after the exit"
after_row=$(pane | grep -nF after-exit | cut -d: -f1)
after=$(pane_cell_colours | sed -n "${after_row}p")
[ "$after" = "dddddddddd|dddddddddd" ] ||
  fail "'after-exit' is not in the terminal's own colours (k black, o other, c coloured): $after, expected dddddddddd|dddddddddd"
echo "panel: ok"
