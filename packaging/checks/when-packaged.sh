#!/bin/sh
# Runs COMMAND, a check of the package PACKAGE, once PACKAGE has been made
# from this build: after PROGRAM, the program that it holds, was last
# linked.  Times are compared in whole seconds, and a package of the same
# second as its program counts as made after it, since a file system with
# coarse times gives both the same time.
# Otherwise the check is skipped, since a build need not package; but where
# CIRCLE_PACKAGE_COMMAND names the command that makes PACKAGE, as the test
# presets of the workflows that package do, it fails, naming it.
# usage: when-packaged.sh PACKAGE PROGRAM COMMAND...
set -u
package=$1 program=$2
shift 2

if [ ! -f "$package" ]; then
  why="$package has not been made"
elif [ "$(stat -c %Y "$package")" -lt "$(stat -c %Y "$program")" ]; then
  why="$package is older than $program"
else
  exec "$@"
fi
if [ -n "${CIRCLE_PACKAGE_COMMAND-}" ]; then
  echo "when-packaged: $why; $CIRCLE_PACKAGE_COMMAND makes it" >&2
  exit 1
fi
echo "skipped: $why; cpack, run in $(dirname "$package"), makes it"
exit 77
