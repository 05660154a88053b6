#!/bin/sh
# Checks that cmake/googletest.cmake refuses the installed GoogleTest for a
# build in libstdc++'s debug mode, which it is built without: configured as
# a user would, with the tests and -D_GLIBCXX_DEBUG in CMAKE_CXX_FLAGS, the
# project stops, naming the mode and CIRCLE_GTEST_SOURCE_DIR, the way out.
# usage: googletest_test.sh CMAKE SOURCE_DIR GENERATOR CXX
set -u
cmake=$1 source=$2 generator=$3 cxx=$4
# The compiler's words are read, so they are asked for in the C locale.
LC_ALL=C
export LC_ALL
tmp=$(mktemp -d "$PWD/googletest.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "googletest_test: $*" >&2
  exit 1
}

if "$cmake" -S "$source" -B "$tmp/build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
  -DBUILD_TESTING=ON -DCMAKE_CXX_FLAGS=-D_GLIBCXX_DEBUG >"$tmp/log" 2>&1; then
  fail "the configure passed"
fi
# CMake wraps its messages; on one line, grep finds the words.
tr -s ' \n' '  ' <"$tmp/log" >"$tmp/said"
if ! grep -q "libstdc++'s debug mode" "$tmp/said" ||
  ! grep -q 'CIRCLE_GTEST_SOURCE_DIR=' "$tmp/said"; then
  fail "the configure did not name the debug mode and the way out: $(cat "$tmp/log")"
fi
