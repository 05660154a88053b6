#!/bin/sh
# Checks the project as another project's part: a small parent project,
# with CTest, CPack, a program of its own that links circle::circle, a test
# and an install rule of its own, adds this one from SOURCE_DIR with
# add_subdirectory, and is configured with SOURCE_DATE_EPOCH unset.
# Configured with GoogleTest out of reach, the parent builds, its
# environment has no SOURCE_DATE_EPOCH afterwards, and its tests and its
# package hold its own alone.  Configured again with CIRCLE_BUILD_TESTING
# and CIRCLE_INSTALL on, GoogleTest taken as the build takes it (from
# GTEST_SOURCE_DIR, where that is not empty), this project's tests are
# among the parent's, and its install holds circle_demo and its manual
# page, installed into a folder of the test's own whatever DESTDIR the
# environment holds.
# usage: parent_project_test.sh CMAKE SOURCE_DIR GENERATOR CXX GTEST_SOURCE_DIR
set -u
cmake=$1 source=$2 generator=$3 cxx=$4 gtest_source=$5
tmp=$(mktemp -d "$PWD/parent-project.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
ctest=$(dirname "$cmake")/ctest cpack=$(dirname "$cmake")/cpack

fail() {
  echo "parent_project_test: $*" >&2
  exit 1
}

# Runs ARG..., its output in the log, failing with it if ARG... fails.
run() {
  "$@" >"$tmp/log" 2>&1 || fail "$* failed: $(cat "$tmp/log")"
}

mkdir "$tmp/parent" || exit 1
cat >"$tmp/parent/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(course VERSION 0.1 LANGUAGES CXX)
include(CTest)
add_subdirectory("$source" circle)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  message(STATUS "course: SOURCE_DATE_EPOCH is set")
endif()
add_executable(course course.cpp)
target_link_libraries(course PRIVATE circle::circle)
add_test(NAME course.Runs COMMAND course)
install(TARGETS course)
include(CPack)
EOF
cat >"$tmp/parent/course.cpp" <<'EOF'
#include "circle/circle.hpp"

int main() {
  circle::Circle::setRadius(2);
  return circle::Circle(0, 0).circumference() == (2 * 2.0) * 3.141593 ? 0 : 1;
}
EOF

unset SOURCE_DATE_EPOCH DESTDIR
build=$tmp/build
run "$cmake" -S "$tmp/parent" -B "$build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
! grep -q 'course: SOURCE_DATE_EPOCH is set' "$tmp/log" ||
  fail "SOURCE_DATE_EPOCH stayed set in the parent's configure"
run "$cmake" --build "$build" --target course
run "$ctest" --test-dir "$build" -N
tests=$(sed -n 's/^ *Test *#[0-9]*: //p' "$tmp/log")
[ "$tests" = course.Runs ] || fail "the parent's tests are not its own alone: $(cat "$tmp/log")"
run "$cpack" --config "$build/CPackConfig.cmake" -G TGZ -B "$tmp/packages"
[ -f "$tmp/packages/course-0.1-Linux.tar.gz" ] ||
  fail "the parent's cpack made no course-0.1-Linux.tar.gz: $(ls "$tmp/packages")"
files=$(tar -tzf "$tmp/packages/course-0.1-Linux.tar.gz" | grep -v '/$')
[ "$files" = course-0.1-Linux/bin/course ] ||
  fail "the parent's package holds more than its own program: $files"

run "$cmake" "$build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=OFF -DCIRCLE_BUILD_TESTING=ON \
  -DCIRCLE_INSTALL=ON -DCIRCLE_GTEST_SOURCE_DIR="$gtest_source"
run "$ctest" --test-dir "$build" -N
grep -q ' circle_demo\.Output$' "$tmp/log" ||
  fail "with CIRCLE_BUILD_TESTING, circle's tests are not among the parent's: $(cat "$tmp/log")"
run "$cmake" --build "$build" --target circle_demo
run "$cmake" --install "$build" --component program --prefix "$tmp/installed"
files=$(cd "$tmp/installed" && find . -type f | LC_ALL=C sort | tr '\n' ' ')
[ "$files" = "./bin/circle_demo ./share/man/man1/circle_demo.1 " ] ||
  fail "with CIRCLE_INSTALL, the install of circle's program holds other files: $files"
