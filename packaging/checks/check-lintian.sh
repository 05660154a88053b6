#!/bin/sh
# Checks the Debian package DEB with LINTIAN..., the command that runs
# lintian: an error, warning, info or pedantic tag fails the check.  lintian
# runs with a TMPDIR of its own, made in the working folder and removed
# after, since lintian 2.116 (Debian 12's) leaves files in TMPDIR.
# usage: check-lintian.sh DEB LINTIAN...
set -u
deb=$1
shift
tmp=$(mktemp -d "$PWD/lintian.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
TMPDIR=$tmp "$@" -I --pedantic --fail-on error,warning,info,pedantic "$deb"
