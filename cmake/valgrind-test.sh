#!/bin/sh
# Runs a program under valgrind's memcheck as a test.  An error or a leak
# that valgrind finds, or the program's failure, fails it, and valgrind's
# log follows the program's output.  Where valgrind cannot check the
# program, it exits 77 (skipped) with one line giving the reason and the
# way out: valgrind is not installed, the program is linked statically, or
# the run met one of the limits below before valgrind found any error.
# usage: valgrind-test.sh LINKAGE PROGRAM
#   LINKAGE is static for a program linked with -static, else dynamic.
set -u
linkage=$1 program=$2
name=${program##*/}

skip() {
  echo "skipped: $*"
  exit 77
}

command -v valgrind >/dev/null ||
  skip "valgrind is not installed; install it (package valgrind, which Debian lacks on riscv64) to run this test"
# Memcheck sees the heap by replacing malloc, which only a shared C library
# lets it do; in a static program it sees no block and false errors.
[ "$linkage" = dynamic ] ||
  skip "$name is linked statically, so valgrind cannot replace its malloc to check its heap; test a dynamically linked build (CIRCLE_STATIC=OFF)"

tmp=$(mktemp -d "$PWD/valgrind.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
log=$tmp/log err=$tmp/err

# On 32-bit ARM, GCC's stack-clash probes write to the stack just below its
# pointer and only then move the pointer past the write, which valgrind
# 3.19 (Debian 12's) reports as an invalid write and 3.24 (Debian 13's) does
# not.  Before 3.24, accesses up to a page below the stack pointer go
# unreported there; every other error and every leak still fails the test.
set --
case $(uname -m):$(valgrind --version) in
  arm*:valgrind-[0-2].* | arm*:valgrind-3.[0-9].* | arm*:valgrind-3.1[0-9].* | arm*:valgrind-3.2[0-3].*)
    set -- --ignore-range-below-sp=4096-1
    ;;
esac
# Its log is read, so it is written in the C locale.
LC_ALL=C valgrind --log-file="$log" --error-exitcode=1 --leak-check=full "$@" "$program" 2>"$err"
status=$?
cat "$err" >&2
[ "$status" -eq 0 ] && exit 0

# A limit of valgrind's or of a sanitizer's, known by its own words; an
# error that valgrind found before it still fails the test.
if ! grep -q 'ERROR SUMMARY: [1-9]' "$log"; then
  grep -q 'Possibly corrupted debuginfo file' "$log" &&
    skip "$(valgrind --version) cannot read the debug information of $name; for clang's DWARF 5, build with -gdwarf-4 in CMAKE_CXX_FLAGS, as the dev-clang preset does"
  instruction=$(grep -m 1 'unhandled instruction bytes' "$log") &&
    skip "valgrind cannot run an instruction of $name ($instruction); build it for an older processor, without -march=native"
  grep -q -e 'ASan runtime does not come first' -e 'ASan cannot proceed' "$err" &&
    skip "$name is built with AddressSanitizer, which cannot run under valgrind; test a build without -fsanitize=address"
fi
echo "valgrind exited with status $status:" >&2
cat "$log" >&2
exit 1
