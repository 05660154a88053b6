#!/bin/sh
# Runs CHECK..., a check of an artifact, on a copy of the artifact that is
# its own: MAKE..., the COUNT arguments after COUNT, runs in a new empty
# folder "tree" and puts the artifact's files there, by unpacking an
# archive or installing the build; CHECK... then runs in the folder above
# it, so that it finds them under tree/.  That folder is made in the
# working folder, named own-copy.XXXXXX, and removed after, so a check that
# runs at the same time as another, in one run of CTest or in two, never
# reads a copy that the other is writing or removing.
# usage: own-copy.sh COUNT MAKE... CHECK...
set -u
count=$1
shift
work=$(mktemp -d "$PWD/own-copy.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/tree" || exit 1

# MAKE..., in a subshell that keeps the first COUNT arguments alone.
(
  cd "$work/tree" || exit 1
  i=0
  for argument; do
    shift
    if [ "$i" -lt "$count" ]; then
      set -- "$@" "$argument"
    fi
    i=$((i + 1))
  done
  exec "$@"
) || {
  echo "own-copy: the copy of the artifact could not be made" >&2
  exit 1
}
shift "$count"
cd "$work" && "$@"
