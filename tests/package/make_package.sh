#!/usr/bin/env bash
# Builds the program in TREE (only if something changed) and packages it there with cpack, which
# takes the program as last built.
# Usage: make_package.sh TREE
set -euo pipefail
tree=$1
cmake --build "$tree" --target tromplet
cd "$tree"
cpack
