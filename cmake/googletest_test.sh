#!/bin/sh
# Checks how cmake/googletest.cmake takes the installed GoogleTest, one case
# per run, configuring the project with the tests as a user would.
# usage: googletest_test.sh CASE CMAKE SOURCE_DIR GENERATOR CXX
#   DebugMode          CMAKE_CXX_FLAGS with -D_GLIBCXX_DEBUG, libstdc++'s
#                      debug mode, which the installed GoogleTest is built
#                      without: the configure stops, naming the mode and
#                      CIRCLE_GTEST_SOURCE_DIR, the way out
set -u
case=$1 cmake=$2 source=$3 generator=$4 cxx=$5
# The compiler's words are read, so they are asked for in the C locale.
LC_ALL=C
export LC_ALL
tmp=$(mktemp -d "$PWD/googletest.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "$case: $*" >&2
  exit 1
}

case $case in
DebugMode)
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
  ;;
*)
  fail "unknown case"
  ;;
esac
