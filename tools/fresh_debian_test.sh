#!/bin/sh
# Checks what FRESH_DEBIAN (tools/fresh-debian) makes of its arguments
# before it makes a system: in each case it stops, printing one line,
# "fresh-debian: " and what the case expects it to begin with, on stderr
# and nothing else.  It runs with a PATH of the test's own, which holds
# dirname, an id that says root or not as the case wants, and no
# mmdebstrap, so that it cannot make a system whatever it makes of them.
# usage: fresh_debian_test.sh CASE FRESH_DEBIAN
#   Arguments  no arguments, one or three, --arch or --copy without a
#              value: the usage; --copy of an absolute path, of one that
#              leaves the repository, or of a file that is not there: that
#              error; good arguments but not root: that it needs root, so
#              --root, --arch and --copy of a file inside the repository
#              are taken; --arch as root where there is no arch-test: that
#              it needs arch-test
set -u
case=$1 fresh_debian=$2
tmp=$(mktemp -d "$PWD/fresh-debian.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "$case: $*" >&2
  exit 1
}

sh=$(command -v sh) || fail "needs sh"
mkdir "$tmp/bin" || exit 1
ln -s "$(command -v dirname)" "$tmp/bin/dirname" || fail "needs dirname"
failed=0
case $case in
Arguments)
  # Each case: what id -u prints (1000, not root, so that a case that
  # should stop sooner stops there at the latest), the arguments, split at
  # spaces, and the start of the line after "fresh-debian: ".  A --copy
  # path is from the repository's root.
  while IFS='|' read -r uid arguments said; do
    printf '#!/bin/sh\necho %s\n' "$uid" >"$tmp/bin/id" && chmod +x "$tmp/bin/id"
    set -f
    # shellcheck disable=SC2086 # the arguments, split at spaces
    set -- $arguments
    set +f
    PATH=$tmp/bin "$sh" "$fresh_debian" "$@" >"$tmp/out" 2>"$tmp/err"
    status=$?
    line=$(cat "$tmp/err")
    case $status:$(grep -c '' "$tmp/err"):$(wc -c <"$tmp/out") in
      0:*) wrong="passed" ;;
      *:1:0) wrong= ;;
      *) wrong="printed more or less than one line, on stderr alone" ;;
    esac
    if [ -z "$wrong" ]; then
      case $line in
        "fresh-debian: $said"*) ;;
        *) wrong="said something else" ;;
      esac
    fi
    if [ -n "$wrong" ]; then
      echo "$case: id -u $uid, arguments '$arguments': $wrong, not \"fresh-debian: $said...\" (status $status): $(cat "$tmp/err" "$tmp/out")" >&2
      failed=1
    fi
  done <<'CASES'
1000||usage: fresh-debian [--root] [--arch ARCH] [--copy FILE]... RELEASE COMMAND
1000|bookworm|usage: fresh-debian
1000|bookworm true more|usage: fresh-debian
1000|--arch|usage: fresh-debian
1000|--copy|usage: fresh-debian
1000|--copy /etc/os-release bookworm true|--copy takes a path inside the repository, not /etc/os-release
1000|--copy ../x bookworm true|--copy takes a path inside the repository, not ../x
1000|--copy a/../../x bookworm true|--copy takes a path inside the repository, not a/../../x
1000|--copy circle-no-such-file bookworm true|no file circle-no-such-file to copy
1000|bookworm true|needs root
1000|--root --copy tools/fresh-debian --arch arm64 bookworm true|needs root
0|--arch arm64 bookworm true|needs arch-test
CASES
  ;;
*)
  fail "unknown case"
  ;;
esac
exit "$failed"
