#!/usr/bin/env bash
# The README's tables of the keys and the options are the ones the program's list writes: each
# block between its markers, as write_controls readme gives it.
# Usage: readme_tables_test.sh WRITE_CONTROLS README
set -euo pipefail
write_controls=$1 readme=$2
expected=$("$write_controls" readme)
for table in keys options; do
  want=$(sed -n "/^<!-- $table -->\$/,/^<!-- end $table -->\$/p" <<<"$expected")
  have=$(sed -n "/^<!-- $table -->\$/,/^<!-- end $table -->\$/p" "$readme")
  [ -n "$want" ] || { echo "FAIL: write_controls readme gave no $table table" >&2; exit 1; }
  if [ "$want" != "$have" ]; then
    echo "FAIL: the README's $table table differs from the list's; put in its place:" >&2
    echo "$want" >&2
    diff <(echo "$have") <(echo "$want") >&2 || true
    exit 1
  fi
done
echo "readme tables: ok"
