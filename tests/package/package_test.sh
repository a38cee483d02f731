#!/usr/bin/env bash
# Checks on the Debian package as a user's system would see it, without installing it: each
# check unpacks the package into a fresh folder of its own.
# Usage: package_test.sh CHECK PACKAGE.deb [VERSION [WRITE_CONTROLS]]
#   lintian    Debian's own checker finds no error, warning or informational tag
#   hardening  hardening-check finds every protection in the program
#   desktop    the menu entry is valid, runs the launcher in a terminal, and has its icons: the
#              scalable one, and PNGs that are its drawing, on a transparent background
#   appstream  the AppStream metadata is valid in the package's tree, with a release for each
#              version in CHANGELOG.md
#   docs       the copyright file carries LICENSE in Debian's format; the documents are
#              compressed as Debian's are, and every path they name is in the package
#   manual     the manual page renders at 80 columns without a warning, has its sections, and is
#              dated as VERSION's release in CHANGELOG.md
#   launcher   --help and --version answer without a display; other arguments reach the program.
#              --help shows the keys, mouse and exit text that WRITE_CONTROLS (the build's
#              write_controls) writes
set -euo pipefail
check=$1 deb=$2 version=${3:-} write_controls=${4:-}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }

need() {
  command -v "$1" >/dev/null 2>&1 || fail "$1 not found on PATH; script/bootstrap test installs it"
}

[ -f "$deb" ] || fail "no package at $deb"
need dpkg
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

case $check in
  lintian)
    need lintian
    # Pedantic tags are shown but pass: they are matters of taste, and a newer lintian adds them.
    lintian --display-info --pedantic --fail-on error,warning,info "$deb" ||
      fail "lintian found an error, a warning or an informational tag in $deb (above)"
    ;;

  hardening)
    need hardening-check
    need cc
    program="$root/usr/libexec/tromplet/tromplet"
    [ -f "$program" ] || fail "no program at /usr/libexec/tromplet/tromplet"
    # Control-flow protection is marked on a program only when every object linked into it has
    # the mark, C library's start-up files included; Debian 12's have none. Where even an empty
    # program built with -fcf-protection goes unmarked, no program can pass that line.
    waive=()
    echo 'int main(void) { return 0; }' >"$root/empty.c"
    probe=$(cc -fcf-protection "$root/empty.c" -o "$root/empty" 2>&1 && hardening-check "$root/empty" 2>&1) || true
    if [[ $probe != *"Control flow integrity: yes"* ]]; then
      echo "this system cannot mark even an empty program for control-flow protection: not checked"
      waive=(--nocfprotection)
    fi
    hardening-check "${waive[@]}" "$program" || fail "hardening-check found a protection missing (above)"
    ;;

  desktop)
    need desktop-file-validate
    need identify
    entry="$root/usr/share/applications/tromplet.desktop"
    [ -f "$entry" ] || fail "no menu entry at /usr/share/applications/tromplet.desktop"
    # Not even a hint: one in two main categories would show the entry in two menus.
    report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    for line in Exec=tromplet Icon=tromplet Terminal=true 'Categories=Game;Simulation;'; do
      grep -qxF "$line" "$entry" || fail "the menu entry has no line '$line': $(cat "$entry")"
    done
    # A game in Debian's games section: its command is in /usr/games, which users' PATH has.
    section=$(dpkg-deb --field "$deb" Section)
    [ "$section" = games ] || fail "the menu entry's main category is Game, but the package's section is '$section'"
    [ -x "$root/usr/games/tromplet" ] || fail "the menu entry runs tromplet, but /usr/games/tromplet is not there"
    need rsvg-convert
    need compare
    svg="$root/usr/share/icons/hicolor/scalable/apps/tromplet.svg"
    [ -f "$svg" ] || fail "no scalable icon at ${svg#"$root"}"
    for size in 48 256; do
      icon="$root/usr/share/icons/hicolor/${size}x$size/apps/tromplet.png"
      [ -f "$icon" ] || fail "no ${size}-pixel icon at ${icon#"$root"}"
      seen=$(identify -format '%m %wx%h' "$icon")
      [ "$seen" = "PNG ${size}x$size" ] || fail "${icon#"$root"} is '$seen', expected 'PNG ${size}x$size'"
      # The menu's own background shows around the figure: each corner is fully transparent.
      last=$((size - 1))
      for corner in 0,0 "$last",0 0,"$last" "$last,$last"; do
        alpha=$(convert "$icon" -alpha extract -format "%[fx:u.p{$corner}]" info:)
        [ "$alpha" = 0 ] || fail "${icon#"$root"} is not transparent at $corner (alpha $alpha)"
      done
      # packaging/make-icons.sh draws the PNGs from the SVG; one left behind after the SVG changed
      # shows another figure. Another librsvg may smooth edges otherwise: 1 % of pixels may differ.
      rsvg-convert --width "$size" --height "$size" --format png --output "$root/drawn.png" "$svg"
      differing=$(compare -metric AE -fuzz 10% "$icon" "$root/drawn.png" null: 2>&1) || true
      if ! [[ $differing =~ ^[0-9]+$ ]] || [ "$differing" -gt $((size * size / 100)) ]; then
        fail "${icon#"$root"} is not the SVG's drawing at $size pixels: $differing pixels differ; run packaging/make-icons.sh"
      fi
    done
    ;;

  appstream)
    need appstreamcli
    id=org.example.tromplet
    metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
    [ -f "$metainfo" ] || fail "no AppStream metadata at ${metainfo#"$root"}"
    # In the tree, the validator also finds the menu entry the metadata names as launchable.
    # Pedantic remarks are shown and pass; errors, warnings and informational ones fail.
    report=$(appstreamcli validate-tree --no-net --pedantic --explain "$root" 2>&1) || true
    echo "$report"
    if grep -E '^ *[EWI]: ' <<<"$report"; then fail "appstreamcli validate-tree complained (above)"; fi
    grep -q 'Validation was successful' <<<"$report" || fail "appstreamcli did not validate the tree (above)"
    # A release for each version in CHANGELOG.md, newest first, on the same date.
    expected=$(sed -nE 's/^## \[([0-9.]+)\] - ([0-9-]+)$/\1 \2/p' "$source_dir/CHANGELOG.md")
    [ -n "$expected" ] || fail "no released version in $source_dir/CHANGELOG.md"
    seen=$(grep -oE '<release version="[^"]+" date="[^"]+"' "$metainfo" | sed -E 's/.*version="([^"]+)" date="([^"]+)"/\1 \2/')
    [ "$seen" = "$expected" ] ||
      fail "the AppStream releases are '$(tr '\n' ';' <<<"$seen")', CHANGELOG.md has '$(tr '\n' ';' <<<"$expected")'"
    grep -qx "$version $(sed -nE "s/^## \\[$version\\] - //p" "$source_dir/CHANGELOG.md")" <<<"$seen" ||
      fail "no AppStream release for the package's version $version"
    ;;

  docs)
    docs="$root/usr/share/doc/tromplet"
    copyright="$docs/copyright"
    [ -f "$copyright" ] || fail "no copyright file at /usr/share/doc/tromplet/copyright"
    # Debian's machine-readable format: its header, then one paragraph for every file, under MIT.
    head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
      fail "the copyright file does not start with the machine-readable format's Format line"
    for field in 'Upstream-Name: Tromplet' 'Files: *' 'License: MIT'; do
      grep -qxF "$field" "$copyright" || fail "the copyright file has no line '$field'"
    done
    # The licence's text, as LICENSE has it: one space before each line, " ." for an empty one;
    # an empty line, or one of spaces alone, may end the paragraph.
    text=$(sed -n '/^License: MIT$/,$p' "$copyright" | tail -n +2)
    if grep -nvE '^ +[^ ]' <<<"$text"; then fail "lines of the licence's text in the copyright file are empty or not indented (above)"; fi
    text=$(sed -e 's/^ \.$//' -e 's/^ //' <<<"$text")
    wanted=$(sed -n '/^Copyright (c)/,$p' "$source_dir/LICENSE" | tail -n +3)
    [ "$text" = "$wanted" ] || fail "the copyright file's licence text is not LICENSE's: $(diff <(echo "$wanted") <(echo "$text"))"
    holder=$(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")
    grep -qxF "Copyright: $holder" "$copyright" || fail "the copyright file does not name '$holder' as LICENSE does"
    # Compressed as Debian's: all but copyright, by gzip -n (no name or time in the header, so
    # the same text makes the same bytes).
    for doc in "$docs"/*; do
      name=${doc#"$root"}
      [ "$name" = /usr/share/doc/tromplet/copyright ] && continue
      [[ $doc == *.gz ]] || fail "$name is not compressed"
      header=$(od -An -tx1 -N8 "$doc" | tr -d ' ')
      [ "${header:6:10}" = 0000000000 ] || fail "$name keeps a name or time in its gzip header ($header)"
    done
    for doc in README.gz changelog.gz CHANGELOG.md.gz; do
      [ -f "$docs/$doc" ] || fail "no /usr/share/doc/tromplet/$doc"
    done
    # Whatever the user's README, the manual page and the menu entry send a reader to is there.
    zcat "$docs/README.gz" | grep -q 'tromplet --help' || fail "the README does not say where the keys are"
    for doc in "$docs/README.gz" "$root/usr/share/man/man6/tromplet.6.gz" "$root/usr/share/applications/tromplet.desktop"; do
      for path in $(zcat -f "$doc" | grep -oE '/usr/[A-Za-z0-9_./-]*[A-Za-z0-9_]' | sort -u); do
        [ -e "$root$path" ] || fail "${doc#"$root"} names $path, which the package does not hold"
      done
      if zcat -f "$doc" | grep -nE '\]\(|https?://'; then fail "${doc#"$root"} links outside the package (above)"; fi
    done
    ;;

  manual)
    need man
    page="$root/usr/share/man/man6/tromplet.6.gz"
    [ -f "$page" ] || fail "no manual page at /usr/share/man/man6/tromplet.6.gz"
    text=$(MANWIDTH=80 man --warnings -l "$page" 2>"$root/warnings")
    [ ! -s "$root/warnings" ] || fail "man warned: $(cat "$root/warnings")"
    for heading in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS MOUSE 'FLOOR PICTURE' 'STATUS PANEL' \
      'EXIT STATUS' ENVIRONMENT FILES LICENCE 'SEE ALSO'; do
      grep -qx "$heading" <<<"$text" || fail "the manual page has no section $heading"
    done
    # Dated as the release, not as the build: its footer has the version and the version's date.
    released=$(sed -nE "s/^## \\[$version\\] - ([0-9-]+)$/\\1/p" "$source_dir/CHANGELOG.md")
    [ -n "$released" ] || fail "CHANGELOG.md has no heading '## [$version] - DATE'"
    footer=$(tail -n1 <<<"$text" | tr -s ' ')
    [ "$footer" = "Tromplet $version $released TROMPLET(6)" ] ||
      fail "the manual page's footer is '$footer', expected 'Tromplet $version $released TROMPLET(6)'"
    # Filled text breaks and spreads lines where it likes: words are looked for in one line.
    flat=$(tr -s ' \n' '  ' <<<"$text")
    for words in DISPLAY /usr/share/tromplet/dragoncc.ppm 'MIT licence'; do
      grep -qF "$words" <<<"$flat" || fail "the manual page never says '$words'"
    done
    too_wide=$(awk 'length > 80' <<<"$text")
    [ -z "$too_wide" ] || fail "lines wider than 80 columns: $too_wide"
    ;;

  launcher)
    launcher="$root/usr/games/tromplet"
    [ -x "$launcher" ] || fail "no launcher at /usr/games/tromplet"
    # No display: were the program started, it would stop with "failed to open display".
    unset DISPLAY
    out=$("$launcher" --version 2>&1) || fail "--version ended with status $?: $out"
    [ "$out" = "tromplet $version" ] || fail "--version printed '$out', expected 'tromplet $version'"
    out=$("$launcher" --help 2>&1) || fail "--help ended with status $?: $out"
    [[ $out == "Usage: tromplet "* ]] || fail "--help does not start with its usage line: $out"
    controls=$("$write_controls" help) || fail "'$write_controls help' ended with status $?"
    [[ $out == *"$controls"* ]] ||
      fail "--help lacks the keys, mouse and exit text that write_controls writes: $out"
    [[ $out == *"$root/usr/share/tromplet/dragoncc.ppm"* ]] ||
      fail "--help does not name the installed picture $root/usr/share/tromplet/dragoncc.ppm: $out"
    # Anything else goes to the program, whose toolkit takes -display.
    status=0
    out=$("$launcher" -display :65000 2>&1) || status=$?
    [ $status -eq 1 ] && [[ $out == *"failed to open display ':65000'"* ]] ||
      fail "with -display :65000 the program should fail to open that display with status 1; it printed '$out', status $status"
    ;;

  *) fail "no check named $check" ;;
esac
echo "package $check: ok"
