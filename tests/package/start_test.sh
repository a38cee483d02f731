#!/usr/bin/env bash
# The package unpacked into a folder of its own, as dpkg would lay it out under /, starts from an
# empty folder with its floor picture, and q ends it with status 0.
# Usage: start_test.sh PACKAGE.deb   (under tests/with-xvfb)
source "$(dirname "$0")/../e2e/lib.sh"
deb=$1
[ -f "$deb" ] || fail "no package at $deb"
dpkg -x "$deb" "$E2E_WORK/root" || fail "dpkg -x $deb failed"

check_installed_launcher "$E2E_WORK/root/usr/games/tromplet" "$E2E_WORK/root/usr/share/tromplet/dragoncc.ppm"
stop_program
[ "$(exit_status)" = 0 ] || fail "q ended the program with status $(exit_status), expected 0"
echo "package start: ok"
