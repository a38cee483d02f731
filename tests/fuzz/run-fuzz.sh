#!/usr/bin/env bash
# Builds the PPM reader's libFuzzer target with clang and the address and undefined-behaviour
# sanitizers, then fuzzes it for a bounded time. Fails on any finding.
# Usage: run-fuzz.sh SOURCE_DIR WORK_DIR [SECONDS]
set -euo pipefail
source_dir=$1
work=$2
seconds=${3:-60}

mkdir -p "$work/corpus"
clang++ -std=c++17 -g -O1 -Wall -Wextra -Werror \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I "$source_dir" \
  "$source_dir/tests/fuzz/PpmFuzz.cpp" "$source_dir/render/Ppm.cpp" \
  -o "$work/ppm_fuzz"

# Seeds: the header layouts the reader knows, so the fuzzer starts from real pictures.
printf 'P6\n2 2 255\nabcdefghijkl' >"$work/corpus/one-line"
printf 'P6\n# comment\n2 2\n255\nabcdefghijkl' >"$work/corpus/comment"
printf 'P6\n2\n2\n# between\n255\nabcdefghijkl' >"$work/corpus/spread"
printf 'P6\n3 1 15\nabc' >"$work/corpus/short"

# The reader reports every damaged file on standard error; keep that out of the test's output.
log="$work/fuzz.log"
if "$work/ppm_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict="$source_dir/tests/fuzz/ppm.dict" -artifact_prefix="$work/" \
    "$work/corpus" >"$log" 2>&1; then
  grep -E '^(#[0-9]+\s+DONE|Done)' "$log" | tail -n 2
  echo "fuzz: no findings in ${seconds} s"
else
  status=$?
  grep -v ': \(Not a raw PPM file\|Bad picture size\|Picture of\)' "$log" | tail -n 60
  echo "fuzz: finding (exit $status), artifacts in $work" >&2
  exit 1
fi
