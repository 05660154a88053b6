#!/bin/sh
# End-to-end checks of circle_demo, one case per run.
# usage: circle_demo_test.sh CASE EXPECTED_OUTPUT LINE_END COMMAND...
#   COMMAND is the program, after its emulator if it needs one.  LINE_END is
#   the platform's text line end, lf or crlf: EXPECTED_OUTPUT has lf, and
#   with crlf every line of the output and of the error must end in CR LF.
#   Output           plain run: exactly the expected lines, nothing on
#                    stderr, status 0
#   IgnoresInput     the same, given arguments, data on stdin, and LANG and
#                    LC_ALL naming an Italian locale, installed or not
#   FullDevice       stdout is /dev/full: one write-error line, status 1
#   ClosedOutput     stdout is closed: the same
#   FlushesEachLine  the same output as Output, written one line per write
#                    call, so each line is out as soon as it is complete
#   WriteErrorAtLineN, for N from 1 to 4
#                    the write of line N fails: the lines before it on
#                    stdout, then the same as FullDevice
#   StraceCannotTrace
#                    with an strace first on PATH that fails as one that
#                    cannot trace does, each case under strace, as the
#                    environment variable TRACED_CASES lists them, is
#                    skipped, saying why
# Exits 77 (skipped) when the machine cannot run the case.  A case under
# strace says why on one line: strace is missing or cannot trace here, or
# the program has LeakSanitizer (as AddressSanitizer does), which refuses to
# run traced.
set -u
case=$1 expected=$2 line_end=$3
shift 3
tmp=$(mktemp -d "$PWD/circle-demo.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
out=$tmp/out err=$tmp/err

fail() {
  echo "$case: $*" >&2
  exit 1
}

skip() {
  echo "$case: skipped: $*"
  exit 77
}

# The program's standard error, for a message that does not show it.
stderr_text() {
  if [ -s "$err" ]; then
    echo "standard error: $(cat "$err")"
  else
    echo "nothing on standard error"
  fi
}

# strace, run in the C locale since its trace is read; and skipped where it is
# missing or cannot trace here, as under qemu-user, which has no ptrace: then
# it fails on any program, and its first line says why.
need_strace() {
  command -v strace >/dev/null ||
    skip "strace is not installed; install it (package strace) to run this case"
  LC_ALL=C strace -o /dev/null true 2>"$tmp/strace" ||
    skip "strace cannot trace a program here ($(head -n 1 "$tmp/strace")); run this case where ptrace works, not under an emulator such as qemu-user"
}

# LeakSanitizer ends a traced program with a fatal error that says why.
skip_if_leak_check_untraceable() {
  ! grep -q 'LeakSanitizer does not work under ptrace' "$err" ||
    skip "LeakSanitizer does not work under ptrace (strace); set LSAN_OPTIONS=detect_leaks=0 to run this case without it"
}

case $line_end in
lf) cr= ;;
crlf) cr=$(printf '\r') ;;
*) fail "unknown line end '$line_end'" ;;
esac
awk -v cr="$cr" '{ printf "%s%s\n", $0, cr }' "$expected" >"$tmp/expected" ||
  exit 1

expect_success() {
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0; $(stderr_text)"
  [ ! -s "$err" ] || fail "unexpected standard error: $(cat "$err")"
  diff "$tmp/expected" "$out" >&2 ||
    fail "standard output (>) differs from $expected (<) with $line_end line ends"
}

expect_write_error() {
  reason=$1
  [ "$status" -eq 1 ] || fail "exit status $status, expected 1; $(stderr_text)"
  [ "$(wc -l <"$err")" -eq 1 ] ||
    fail "expected one complete line on standard error, got: $(cat "$err")"
  [ "$(cat "$err")" = "circle_demo: write error: $reason$cr" ] ||
    fail "unexpected standard error: $(cat "$err")"
}

case $case in
Output)
  "$@" </dev/null >"$out" 2>"$err"
  status=$?
  expect_success
  ;;
IgnoresInput)
  printf '5 6\n7\n' |
    LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 "$@" --help -x 3 >"$out" 2>"$err"
  status=$?
  expect_success
  ;;
FullDevice)
  [ -w /dev/full ] || exit 77
  "$@" </dev/null >/dev/full 2>"$err"
  status=$?
  expect_write_error "No space left on device"
  ;;
ClosedOutput)
  "$@" </dev/null >&- 2>"$err"
  status=$?
  expect_write_error "Bad file descriptor"
  ;;
FlushesEachLine)
  need_strace
  LC_ALL=C strace -o "$tmp/trace" -s 1000 -e trace=write,writev -e signal=none \
    "$@" </dev/null >"$out" 2>"$err"
  status=$?
  skip_if_leak_check_untraceable
  expect_success
  # Each write to stdout, as the text it wrote; a write of anything but one
  # whole line, or a writev, stays in the trace's own form and differs.
  grep -E '^writev?\(1,' "$tmp/trace" |
    sed 's/^write(1, "\(.*\)\\n", [0-9]*) *= [0-9]*$/\1/' >"$tmp/writes"
  diff "$expected" "$tmp/writes" >&2 ||
    fail "standard output was not written one line per write: $(cat "$tmp/trace")"
  ;;
WriteErrorAtLine[1-4])
  need_strace
  # Each line is one write call, as FlushesEachLine checks, and -P counts
  # only the writes to the output file (not a sanitizer's own), so the Nth
  # is line N's.
  line=${case#WriteErrorAtLine}
  # shellcheck disable=SC2094 # strace only names the file; the program writes it
  strace -o /dev/null -P "$out" -e trace=write \
    -e inject=write:error=ENOSPC:when="$line" -e signal=none \
    "$@" </dev/null >"$out" 2>"$err"
  status=$?
  skip_if_leak_check_untraceable
  expect_write_error "No space left on device"
  head -n $((line - 1)) "$tmp/expected" | diff - "$out" >&2 ||
    fail "standard output (>) is not the $((line - 1)) lines before the failed one (<)"
  ;;
StraceCannotTrace)
  mkdir "$tmp/bin" || exit 1
  printf '#!/bin/sh\necho "strace: PTRACE_TRACEME: Function not implemented" >&2\nexit 1\n' \
    >"$tmp/bin/strace"
  chmod +x "$tmp/bin/strace"
  [ -n "${TRACED_CASES-}" ] || fail "TRACED_CASES names no case"
  for traced in $TRACED_CASES; do
    PATH="$tmp/bin:$PATH" sh "$0" "$traced" "$expected" "$line_end" "$@" >"$out" 2>&1
    status=$?
    if [ "$status" -ne 77 ] ||
      ! grep -q 'skipped: strace cannot trace.*Function not implemented' "$out"; then
      fail "$traced, status $status, was not skipped naming the cause: $(cat "$out")"
    fi
  done
  ;;
*)
  fail "unknown case"
  ;;
esac
