#!/bin/sh
# Checks when WHEN_PACKAGED (when-packaged.sh) runs a check of a package,
# and when it skips or fails it instead, for a package and a program dated
# by touch, the package missing, older, of the same second or newer.
# usage: when_packaged_test.sh WHEN_PACKAGED
set -u
when_packaged=$1
tmp=$(mktemp -d "$PWD/when-packaged.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0

# Each case: the program's time, the package's (none: not made), whether
# CIRCLE_PACKAGE_COMMAND names the command that makes it (empty, as an
# unset one, names none, whatever a test preset gives every test), and the
# status expected: 3, the check's own, where it ran; 77 where it was
# skipped; 1 where it failed, naming that command.
while read -r program_time package_time named expected; do
  touch -d "@$program_time" "$tmp/program"
  rm -f "$tmp/package"
  [ "$package_time" = none ] || touch -d "@$package_time" "$tmp/package"
  command=
  [ "$named" = unnamed ] || command=make-it
  CIRCLE_PACKAGE_COMMAND=$command sh "$when_packaged" "$tmp/package" "$tmp/program" \
    sh -c 'exit 3' >"$tmp/out" 2>&1
  status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "when_packaged_test: program @$program_time, package @$package_time, $named: status $status, expected $expected: $(cat "$tmp/out")" >&2
    failed=1
  elif [ "$status" -eq 1 ] && ! grep -q 'make-it makes it' "$tmp/out"; then
    echo "when_packaged_test: program @$program_time, package @$package_time: failed without naming the command: $(cat "$tmp/out")" >&2
    failed=1
  fi
done <<'CASES'
1000000   none        unnamed 77
1000000   none        named   1
1000000.5 999999.9    unnamed 77
1000000.5 999999.9    named   1
1000000.7 1000000.2   named   3
1000000   1000000     named   3
1000000   1000001     unnamed 3
CASES
exit "$failed"
