#!/bin/sh
# Checks what the Debian package DEB says of itself and holds, unpacked in
# TREE: its name, VERSION and ARCH; dependencies that ask for versions of
# libc6 and libstdc++6, with no architecture named; folders that anyone can
# read; Debian's copyright file, with the copyright and the text of the
# licence LICENSE; and a changelog and a manual page of VERSION.
# usage: check-deb.sh DEB TREE VERSION ARCH LICENSE
set -eu
deb=$1 tree=$2 version=$3 arch=$4 licence=$5
fail() {
  echo "check-deb: $deb: $*" >&2
  exit 1
}

[ "$(dpkg-deb --field "$deb" Package)" = circle-demo ] || fail "Package is not circle-demo"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "Version is not $version"
[ "$(dpkg-deb --field "$deb" Architecture)" = "$arch" ] || fail "Architecture is not $arch"
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6; do
  case ", $depends" in
    *", $library (>= "*) ;;
    *) fail "Depends ($depends) asks for no version of $library" ;;
  esac
done
! dpkg-deb --contents "$deb" | grep -v '^drwxr-xr-x' | grep '^d' ||
  fail "these folders are not drwxr-xr-x"

# The copyright file indents each line of the licence's text by one space
# and writes each blank line as " .".
doc=$tree/usr/share/doc/circle-demo
grep -qxF "Copyright: $(sed -n 's/^Copyright (c) //p' "$licence")" "$doc/copyright" ||
  fail "the copyright file does not name the licence's copyright"
sed '1,/^License: MIT$/d; s/^ \.$//; s/^ //' "$doc/copyright" >"$tree.licence"
sed '1,/^Copyright (c) /d' "$licence" | sed '1d' | diff - "$tree.licence" >&2 ||
  fail "the copyright file's licence (>) is not the text of $licence (<)"

zcat "$doc/changelog.gz" | head -n1 | grep -qF "circle-demo ($version)" ||
  fail "the changelog's first entry is not $version"
zcat "$tree/usr/share/man/man1/circle_demo.1.gz" | head -n1 | grep -qF "\"circle $version\"" ||
  fail "the manual page is not dated for $version"
