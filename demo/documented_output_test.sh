#!/bin/sh
# Checks that the output that the documents show is the program's own,
# EXPECTED_OUTPUT: the README's first ``` block, and the manual page's
# .EX block.  Each that differs is shown.
# usage: documented_output_test.sh EXPECTED_OUTPUT README MANUAL_PAGE
set -u
expected=$1 readme=$2 page=$3
status=0
awk '/^```/ { if (inside) exit; inside = 1; next } inside' "$readme" | diff "$expected" - >&2 ||
  { echo "documented_output_test: $readme shows other output (>) than $expected (<)" >&2; status=1; }
awk '/^\.EE$/ { exit } inside; /^\.EX$/ { inside = 1 }' "$page" | diff "$expected" - >&2 ||
  { echo "documented_output_test: $page shows other output (>) than $expected (<)" >&2; status=1; }
exit "$status"
