#!/usr/bin/env bash
# Checks on the Debian package as a user's system would see it, without installing it: each
# check unpacks the package into a fresh folder of its own.
# Usage: package_test.sh CHECK PACKAGE.deb [VERSION [WRITE_CONTROLS]]
#   lintian   Debian's own checker finds no error
#   desktop   the menu entry is valid, runs the launcher in a terminal, and has its icons
#   manual    the manual page renders at 80 columns without a warning and has its sections
#   launcher  --help and --version answer without a display; other arguments reach the program.
#             --help shows the keys, mouse and exit text that WRITE_CONTROLS (the build's
#             write_controls) writes
set -euo pipefail
check=$1 deb=$2 version=${3:-} write_controls=${4:-}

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
    # Warnings are shown but pass; an error fails.
    lintian --fail-on error "$deb" || fail "lintian found an error in $deb (above)"
    ;;

  desktop)
    need desktop-file-validate
    need identify
    entry="$root/usr/share/applications/tromplet.desktop"
    [ -f "$entry" ] || fail "no menu entry at /usr/share/applications/tromplet.desktop"
    # Hints (such as an entry in two main categories, which is meant) pass; errors and warnings
    # do not.
    report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
    if grep -E ': (error|warning):' <<<"$report"; then fail "desktop-file-validate complained (above)"; fi
    for line in Exec=tromplet Icon=tromplet Terminal=true 'Categories=Game;Simulation;Education;'; do
      grep -qxF "$line" "$entry" || fail "the menu entry has no line '$line': $(cat "$entry")"
    done
    [ -x "$root/usr/bin/tromplet" ] || fail "the menu entry runs tromplet, but /usr/bin/tromplet is not there"
    for size in 48 256; do
      icon="$root/usr/share/icons/hicolor/${size}x$size/apps/tromplet.png"
      [ -f "$icon" ] || fail "no ${size}-pixel icon at ${icon#"$root"}"
      seen=$(identify -format '%m %wx%h' "$icon")
      [ "$seen" = "PNG ${size}x$size" ] || fail "${icon#"$root"} is '$seen', expected 'PNG ${size}x$size'"
    done
    ;;

  manual)
    need man
    page="$root/usr/share/man/man6/tromplet.6.gz"
    [ -f "$page" ] || fail "no manual page at /usr/share/man/man6/tromplet.6.gz"
    text=$(MANWIDTH=80 man --warnings -l "$page" 2>"$root/warnings")
    [ ! -s "$root/warnings" ] || fail "man warned: $(cat "$root/warnings")"
    for heading in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS MOUSE 'FLOOR PICTURE' 'STATUS PANEL' \
      'EXIT STATUS' ENVIRONMENT FILES LICENCE; do
      grep -qx "$heading" <<<"$text" || fail "the manual page has no section $heading"
    done
    # Filled text breaks and spreads lines where it likes: words are looked for in one line.
    flat=$(tr -s ' \n' '  ' <<<"$text")
    for words in DISPLAY /usr/share/tromplet/dragoncc.ppm 'MIT licence'; do
      grep -qF "$words" <<<"$flat" || fail "the manual page never says '$words'"
    done
    too_wide=$(awk 'length > 80' <<<"$text")
    [ -z "$too_wide" ] || fail "lines wider than 80 columns: $too_wide"
    ;;

  launcher)
    launcher="$root/usr/bin/tromplet"
    [ -x "$launcher" ] || fail "no launcher at /usr/bin/tromplet"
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
