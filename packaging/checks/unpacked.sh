#!/bin/sh
# Runs CHECK..., a check of an artifact, on a copy of the artifact that is
# its own: UNPACK..., the COUNT arguments after COUNT, runs in a new empty
# folder "tree", and CHECK... then runs in the folder above it, so that it
# finds the artifact's files under tree/.  That folder is made in the
# working folder, named unpacked.XXXXXX, and removed after, so a check that
# runs at the same time as another, in one run of CTest or in two, never
# reads a copy that the other is writing or removing.
# usage: unpacked.sh COUNT UNPACK... CHECK...
set -u
count=$1
shift
work=$(mktemp -d "$PWD/unpacked.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/tree" || exit 1

# UNPACK..., in a subshell that keeps the first COUNT arguments alone.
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
  echo "unpacked: the artifact could not be unpacked" >&2
  exit 1
}
shift "$count"
cd "$work" && "$@"
