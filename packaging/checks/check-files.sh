#!/bin/sh
# Checks that the folder TREE holds exactly the files FILE..., given as paths
# within it: none missing and none besides.
# usage: check-files.sh TREE FILE...
set -eu
tree=$1
shift
expected=$(printf '%s\n' "$@" | LC_ALL=C sort)
found=$(cd "$tree" && find . ! -type d | cut -c3- | LC_ALL=C sort)
if [ "$found" != "$expected" ]; then
  printf '%s\n' "$expected" >"$tree.expected"
  printf '%s\n' "$found" | diff "$tree.expected" - >&2
  echo "check-files: $tree holds other files (>) than it should (<)" >&2
  exit 1
fi
