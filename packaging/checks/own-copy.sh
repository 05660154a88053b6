#!/bin/sh
# Runs CHECK..., a check of an artifact, on a copy of the artifact that is
# its own, which FROM gives as KIND says, in a new empty folder "tree":
#   deb      FROM is a Debian package, which dpkg-deb unpacks
#   archive  FROM is a tarball or a ZIP, which CMAKE -E tar unpacks
#   install  FROM is a build folder, whose program and docs components, the
#            tarball's, CMAKE installs for the configuration CONFIG, one by
#            one, so that the install_manifest.txt of the last plain install
#            stays as it was, into tree/ whatever DESTDIR the environment holds
# CHECK... then runs in the folder above tree, so that it finds the files
# under tree/.  That folder is made in the working folder, named
# own-copy.XXXXXX, and removed after, so a check that runs at the same time
# as another, in one run of CTest or in two, never reads a copy that the
# other is writing or removing.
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
      for component in program docs; do
        "$cmake" --install "$from" --config "$config" --prefix "$PWD" \
          --component "$component" >/dev/null || exit 1
      done
      ;;
    *) echo "own-copy: no kind of copy named $kind" >&2; exit 1 ;;
  esac
) || {
  echo "own-copy: the copy of the artifact could not be made" >&2
  exit 1
}
cd "$work" && "$@"
