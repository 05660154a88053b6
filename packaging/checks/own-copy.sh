#!/bin/sh
# Runs CHECK..., a check of an artifact, in a new folder of its own in the
# working folder, once it has copied the artifact into the folder's tree/
# as KIND says; then removes the folder.  So a check never reads a copy
# that another, in one run of CTest or in two, is writing or removing.
#   deb      FROM is a Debian package, which dpkg-deb unpacks
#   archive  FROM is a tarball or a ZIP, which CMAKE -E tar unpacks
#   install  FROM is a build folder, whose program and docs components
#            CMAKE installs for the configuration CONFIG, one by one, so
#            that the last plain install's install_manifest.txt stays as it
#            was, and into tree/ whatever DESTDIR the environment holds
# usage: own-copy.sh KIND FROM CMAKE CONFIG CHECK...
set -u
kind=$1 from=$2 cmake=$3 config=$4
shift 4
work=$(mktemp -d "$PWD/own-copy.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/tree" || exit 1

(
  cd "$work/tree" || exit 1
  case $kind in
    deb) dpkg-deb --extract "$from" . ;;
    archive) "$cmake" -E tar xf "$from" ;;
    install)
      unset DESTDIR
      "$cmake" --install "$from" --config "$config" --prefix "$PWD" --component program &&
        "$cmake" --install "$from" --config "$config" --prefix "$PWD" --component docs
      ;;
    *) echo "no kind of copy named $kind" >&2; false ;;
  esac
) >/dev/null || { echo "own-copy: the copy of the artifact could not be made" >&2; exit 1; }
cd "$work" && "$@"
