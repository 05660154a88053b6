#!/bin/sh
# End-to-end checks of circle_demo, one case per run.
# usage: circle_demo_test.sh PROGRAM EXPECTED_OUTPUT CASE
#   Output        plain run: exactly EXPECTED_OUTPUT, nothing on stderr, status 0
#   IgnoresInput  the same, given arguments, data on stdin and a foreign locale
#   FullDevice    stdout is /dev/full: one write-error line and a failure status
#   ClosedOutput  stdout is closed: the same
# Exits 77 (skipped) when the platform cannot run the case.
set -u
prog=$1 expected=$2 case=$3
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
out=$tmp/out err=$tmp/err

fail() {
  echo "$case: $*" >&2
  exit 1
}

expect_success() {
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
  [ ! -s "$err" ] || fail "unexpected standard error: $(cat "$err")"
  cmp "$expected" "$out" >&2 || fail "standard output differs from $expected"
}

expect_write_error() {
  reason=$1
  [ "$status" -ne 0 ] || fail "exit status 0 although nothing was written"
  [ "$(wc -l <"$err")" -eq 1 ] ||
    fail "expected one complete line on standard error, got: $(cat "$err")"
  [ "$(cat "$err")" = "circle_demo: write error: $reason" ] ||
    fail "unexpected standard error: $(cat "$err")"
}

case $case in
Output)
  "$prog" </dev/null >"$out" 2>"$err"
  status=$?
  expect_success
  ;;
IgnoresInput)
  printf '5 6\n7\n' |
    LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 "$prog" --help -x 3 >"$out" 2>"$err"
  status=$?
  expect_success
  ;;
FullDevice)
  [ -w /dev/full ] || exit 77
  "$prog" </dev/null >/dev/full 2>"$err"
  status=$?
  expect_write_error "No space left on device"
  ;;
ClosedOutput)
  "$prog" </dev/null >&- 2>"$err"
  status=$?
  expect_write_error "Bad file descriptor"
  ;;
*)
  fail "unknown case"
  ;;
esac
