#!/usr/bin/env bash
# Two builds of the package from the same sources, in two folders of different names and with no
# SOURCE_DATE_EPOCH set, make the same bytes. Each folder is a clone of SOURCE's last commit with
# SOURCE's working tree laid over it (its changes and its new files, not its ignored ones), so a
# change not yet committed is tested too and the date is the last commit's. Each is built as
# script/package builds (the release preset, the program alone) with one job, and packaged.
# Usage: reproducible_test.sh SOURCE
set -euo pipefail
source_dir=$1

fail() { echo "FAIL: $*" >&2; exit 1; }

command -v git >/dev/null || fail "git not found on PATH"
git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1 ||
  fail "$source_dir is not a git checkout: the package's date comes from its last commit"
unset SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build() {
  local tree=$1
  git clone --quiet --no-hardlinks "$source_dir" "$tree"
  git -C "$tree" checkout --quiet --detach "$(git -C "$source_dir" rev-parse HEAD)"
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && xargs -0 tar -cf - --no-recursion --ignore-failed-read) | tar -xf - -C "$tree"
  (cd "$tree" && cmake --preset release >/dev/null && cmake --build --preset release -j1 >/dev/null &&
    cd build-release && cpack >/dev/null) || fail "building and packaging in $tree failed"
  ls "$tree"/build-release/tromplet_*.deb
}

start=$SECONDS
one=$(build "$work/one")
other=$(build "$work/a-second-folder-named-otherwise")
echo "two builds and packages in $((SECONDS - start)) s"

if cmp "$one" "$other"; then
  echo "package reproducible: ok ($(basename "$one"), $(sha256sum <"$one" | cut -c1-16))"
  exit 0
fi
# Say where they differ: the archive's members, then the files inside them.
for deb in "$one" "$other"; do
  mkdir -p "$deb.x" && (cd "$deb.x" && ar x "$deb" && mkdir control data &&
    tar -xf control.tar.* -C control && tar -xf data.tar.* -C data)
  echo "== $deb"; ar tv "$deb"; tar -tvf "$deb".x/data.tar.*
done
diff -r "$one.x/control" "$other.x/control" || true
diff -rq "$one.x/data" "$other.x/data" || true
command -v diffoscope >/dev/null && diffoscope "$one" "$other" | head -100
fail "the two packages differ (above)"
