#!/bin/sh
# Checks where cmake/source-date.cmake takes the build's date from, one case
# per run, in a small project of its own that includes it and prints the
# date; its CMakeLists.txt is dated 2010-01-01, and a commit 2001-02-03.
# usage: source_date_test.sh CASE CMAKE MODULE GENERATOR
#   Environment        SOURCE_DATE_EPOCH, a whole number up to 2147483647,
#                      dates it, before the project's own history
#   Malformed          SOURCE_DATE_EPOCH empty, not a whole number of
#                      seconds or past 2147483647 stops the configure,
#                      naming it
#   OwnHistory         the last commit of the project's own repository
#   InsideAnotherRepository
#                      a project in a folder of another repository takes
#                      no date from that repository's commits, but the time
#                      of its CMakeLists.txt
# The cases with a repository need git, and are skipped without it.
set -u
case=$1 cmake=$2 module=$3 generator=$4
tmp=$(mktemp -d "$PWD/source-date.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "$case: $*" >&2
  exit 1
}

# Makes the project in the folder PROJECT.
make_project() {
  mkdir -p "$1"
  cat >"$1/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(dated NONE)
include("$module")
message(STATUS "dated \${CIRCLE_SOURCE_DATE}")
EOF
  touch -d '2010-01-01 12:00:00 UTC' "$1/CMakeLists.txt"
}

# Commits what the folder REPOSITORY holds as a new repository, dated
# 2001-02-03, whatever git's settings on this machine.
commit_all() {
  command -v git >/dev/null ||
    { echo "$case: skipped: git is not installed; install it (package git) to run this case"; exit 77; }
  GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1 \
    GIT_AUTHOR_DATE='2001-02-03 12:00:00 +0000' GIT_COMMITTER_DATE='2001-02-03 12:00:00 +0000' \
    sh -c 'cd "$1" && git init -q && git add -A &&
      git -c user.name=circle -c user.email=circle@example.org commit -q -m dated' \
    - "$1" >"$tmp/git" 2>&1 || fail "git could not commit: $(cat "$tmp/git")"
}

# Configures the project in the folder PROJECT, with the environment as it
# is, and puts the date that it printed in "dated".
configure() {
  "$cmake" -S "$1" -B "$tmp/build" -G "$generator" >"$tmp/log" 2>&1 ||
    fail "the configure failed: $(cat "$tmp/log")"
  dated=$(sed -n 's/^-- dated //p' "$tmp/log")
}

unset SOURCE_DATE_EPOCH
case $case in
Environment)
  make_project "$tmp/project"
  if command -v git >/dev/null; then
    commit_all "$tmp/project"
  fi
  export SOURCE_DATE_EPOCH
  for pair in 86400=1970-01-02 2147483647=2038-01-19; do
    SOURCE_DATE_EPOCH=${pair%=*}
    configure "$tmp/project"
    [ "$dated" = "${pair#*=}" ] || fail "dated $dated, not by SOURCE_DATE_EPOCH=$pair"
  done
  ;;
Malformed)
  make_project "$tmp/project"
  for value in '' yesterday 1.5 -1 '86400 ' 2147483648 9223372036854775807; do
    if SOURCE_DATE_EPOCH=$value "$cmake" -S "$tmp/project" -B "$tmp/build" -G "$generator" \
      >"$tmp/log" 2>&1; then
      fail "the configure passed with SOURCE_DATE_EPOCH='$value'"
    fi
    # CMake wraps its messages; on one line, grep finds the words.
    tr -s ' \n' '  ' <"$tmp/log" >"$tmp/said"
    grep -q "SOURCE_DATE_EPOCH is '$value', " "$tmp/said" ||
      fail "SOURCE_DATE_EPOCH='$value' stopped the configure without naming it: $(cat "$tmp/log")"
  done
  ;;
OwnHistory)
  make_project "$tmp/project"
  commit_all "$tmp/project"
  configure "$tmp/project"
  [ "$dated" = 2001-02-03 ] || fail "dated $dated, not by the project's last commit (2001-02-03)"
  ;;
InsideAnotherRepository)
  make_project "$tmp/packaging/vendor/circle"
  commit_all "$tmp/packaging"
  configure "$tmp/packaging/vendor/circle"
  [ "$dated" = 2010-01-01 ] ||
    fail "dated $dated, not by its CMakeLists.txt (2010-01-01) but, it seems, the other repository's commit"
  ;;
*)
  fail "unknown case"
  ;;
esac
