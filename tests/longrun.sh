#!/usr/bin/env bash
# The program left alone under the autopilot: its resident memory after the first minute and at the
# end, and anything it wrote to standard error. Not part of script/test, for its length.
# Usage: tests/longrun.sh [MINUTES]   (default 10; builds first, then runs under its own Xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}

script/bootstrap test
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" >/dev/null

exec tests/with-xvfb bash -c '
  set -euo pipefail
  minutes=$1
  cd build-release
  ./tromplet >/dev/null 2>longrun-err.txt &
  pid=$!
  rss() { awk "/^VmRSS/ {print \$2}" /proc/$pid/status; }
  sleep 60
  first=$(rss)
  echo "after 1 minute: ${first} KiB"
  for m in $(seq 2 "$minutes"); do
    sleep 60
    kill -0 $pid || { echo "the program ended"; exit 1; }
    echo "after $m minutes: $(rss) KiB"
  done
  last=$(rss)
  kill $pid; wait $pid 2>/dev/null || true
  growth=$((last - first))
  echo "growth from minute 1 to minute $minutes: ${growth} KiB"
  if [ -s longrun-err.txt ]; then echo "standard error:"; cat longrun-err.txt; exit 1; fi
  echo "standard error: empty"
  [ "$growth" -le 1024 ] || { echo "FAIL: grew by more than 1 MiB"; exit 1; }
  echo "longrun: ok"
' longrun "$minutes"
