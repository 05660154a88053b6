#!/bin/sh
# Configures the project as a user would, one case per run, and checks what
# the rounding guard, circle/round-once.cmake, makes of it, and, under
# strict flags, the configure's other probes.
# usage: rounding_guard_test.sh CASE CMAKE SOURCE_DIR GENERATOR CXX CXX_ID GTEST_SOURCE_DIR
#   CXX_ID is CMake's name for the compiler CXX (GNU, Clang).
#   StrictFlags        CMAKE_CXX_FLAGS with an old standard, pedantic
#                      errors and many warnings made errors: it configures;
#                      with clang++, with every warning that it has, and
#                      with the tests, GoogleTest taken as the build takes
#                      it (from GTEST_SOURCE_DIR, where that is not empty)
#   ExtendedPrecision  a compiler that appends -mfpmath=387 to every
#                      command, so that it evaluates doubles in x87
#                      precision whatever flags it is given (g++ on x86
#                      alone): it stops, naming extended precision
#   ConfigurationFlags -mfpmath=387 in the Release flags alone (g++ on x86
#                      alone): it configures, saying in one line that it
#                      adds SSE2 flags, and the type then builds in Release
#   CompilerError      flags that break every compile, given when the build
#                      folder is configured again, after CMake has checked
#                      the compiler: it stops with the compiler's own error
set -u
case=$1 cmake=$2 source=$3 generator=$4 cxx=$5 cxx_id=$6 gtest_source=$7
# The compiler's words are read, so they are asked for in the C locale.
LC_ALL=C
export LC_ALL
tmp=$(mktemp -d "$PWD/rounding-guard.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "$case: $*" >&2
  exit 1
}

# Configures the build folder with ARG..., keeping CMake's output on one
# line for grep, since CMake wraps its messages.
configure() {
  "$cmake" -S "$source" -B "$tmp/build" -G "$generator" -DBUILD_TESTING=OFF "$@" \
    >"$tmp/log" 2>&1
  status=$?
  tr '\n' ' ' <"$tmp/log" | tr -s ' ' >"$tmp/said"
  return $status
}

case $case in
StrictFlags)
  flags="-std=gnu++11 -pedantic-errors -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Werror"
  set --
  if [ "$cxx_id" = Clang ]; then
    flags="$flags -Weverything"
    set -- -DBUILD_TESTING=ON -DCIRCLE_GTEST_SOURCE_DIR="$gtest_source"
  fi
  configure -DCMAKE_CXX_COMPILER="$cxx" "-DCMAKE_CXX_FLAGS=$flags" "$@" ||
    fail "the configure failed: $(cat "$tmp/log")"
  ;;
ExtendedPrecision)
  printf '#!/bin/sh\nexec "%s" "$@" -mfpmath=387\n' "$cxx" >"$tmp/x87-c++"
  chmod +x "$tmp/x87-c++"
  "$tmp/x87-c++" --version >/dev/null 2>&1 ||
    fail "$tmp/x87-c++, the compiler that this case writes, does not run: is its file system mounted noexec?"
  ! configure -DCMAKE_CXX_COMPILER="$tmp/x87-c++" || fail "the configure passed"
  grep -q 'evaluates double arithmetic in extended precision' "$tmp/said" ||
    fail "the configure did not name extended precision: $(cat "$tmp/log")"
  ;;
ConfigurationFlags)
  configure -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -mfpmath=387" ||
    fail "the configure failed: $(cat "$tmp/log")"
  [ "$(grep -c 'extended precision; adding -msse2 -mfpmath=sse' "$tmp/log")" -eq 1 ] ||
    fail "the configure did not say once that it adds SSE2 flags: $(cat "$tmp/log")"
  # circle.cpp stops a compile that would still round twice.
  "$cmake" --build "$tmp/build" --config Release --target circle >"$tmp/log" 2>&1 ||
    fail "the type did not build: $(cat "$tmp/log")"
  ;;
CompilerError)
  configure -DCMAKE_CXX_COMPILER="$cxx" ||
    fail "the first configure failed: $(cat "$tmp/log")"
  ! configure "-DCMAKE_CXX_FLAGS=-include circle-no-such-header.h" ||
    fail "the configure passed"
  # g++'s words, then clang++'s.
  grep -E -q 'No such file or directory|file not found' "$tmp/said" ||
    fail "the configure did not show the compiler's error: $(cat "$tmp/log")"
  ! grep -q 'extended precision' "$tmp/said" ||
    fail "the configure named extended precision: $(cat "$tmp/log")"
  ;;
*)
  fail "unknown case"
  ;;
esac
