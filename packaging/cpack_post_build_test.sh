#!/bin/sh
# Checks that a package that cpack makes again with the same bytes is dated
# when it was made, not left as the copy of the earlier run, which
# cpack-post-build.cmake removes for that: a tarball made twice with CONFIG,
# a build's CPack configuration, into a folder of this test's own.  It holds
# a file of the test's alone, in place of the build's install, so that cpack
# neither builds nor installs anything of the build.
# usage: cpack_post_build_test.sh CPACK CONFIG
set -u
cpack=$1 config=$2
tmp=$(mktemp -d "$PWD/cpack-post-build.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "cpack_post_build_test: $*" >&2
  exit 1
}

mkdir "$tmp/files" && echo packaged >"$tmp/files/file" || exit 1
make_tarball() {
  "$cpack" --config "$config" -G TGZ -B "$tmp/packages" -D CPACK_CIRCLE_ARCHIVE_PROJECTS= \
    -D "CPACK_INSTALLED_DIRECTORIES=$tmp/files;/" >"$tmp/log" 2>&1 ||
    fail "cpack failed: $(cat "$tmp/log")"
}

make_tarball
set -- "$tmp/packages"/*.tar.gz
[ -f "$1" ] || fail "cpack made no tarball: $(cat "$tmp/log")"
cp "$1" "$tmp/first.tar.gz"
touch -d @86400 "$1"
make_tarball
cmp -s "$tmp/first.tar.gz" "$1" ||
  fail "the tarball made again differs from the first, so the same bytes are not tried"
[ "$(stat -c %Y "$1")" -gt 86400 ] ||
  fail "cpack left the tarball of its first run, dated 1970-01-02, where it made the same bytes again"
