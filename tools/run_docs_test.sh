#!/bin/sh
# Checks which lines of the documents' sh blocks run-docs runs, and how,
# one case per run, in a small repository of its own: a README.md,
# BUILDING.md and HACKING.md whose lines record in the file "ran", at its
# root, what ran, and a copy of RUN_DOCS_DIR's run-docs and run-step.  They
# run from another folder, with a PATH of the test's own: the commands that
# they need, an id that says root, a dpkg that says the architecture is
# testarch, an apt-get that records its arguments and, in the cases with
# sudo, a sudo that records that it ran, then runs its command.
# usage: run_docs_test.sh CASE RUN_DOCS_DIR
#   Default          no arguments, as root with sudo: README.md, BUILDING.md
#                    then HACKING.md, each line on its own, from the root,
#                    but blank lines, comments and the lines of other
#                    blocks; a line tagged for another release or for
#                    testarch left out; apt-get given -y, sudo kept
#   RootWithoutSudo  README.md as root where there is no sudo: each line's
#                    leading sudo left out
#   Section          HACKING.md#ANCHOR: that section's lines alone, ANCHOR
#                    its title in lower case, spaces as hyphens,
#                    punctuation dropped; a "#" line in a block starts none
#   NoCommands       a section without an sh block: it fails, naming it
#   Repeated         a package named again on a later install line: it
#                    stops before any line runs, naming the package
#   Packages         --packages: the packages of the install lines for this
#                    release and testarch, one a line, and nothing run
# The release that "# Debian N only" is compared with is /etc/os-release's
# VERSION_ID; where it has none (Debian testing, unstable), it is skipped.
set -u
case=$1 tools=$2
tmp=$(mktemp -d "$PWD/run-docs.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "$case: $*" >&2
  exit 1
}

# Each case: whether sudo is on PATH; a line that it adds at the end of
# HACKING.md's last block; the arguments, split at spaces; the status
# expected; the lines that "ran" should hold, and, unless it is "-", the
# lines that run-docs should print, each joined by "; ".
with_sudo=yes extra=''
case $case in
Default)
  arguments='' status=0 said=-
  ran='top; sudo; apt-get -y install pkg-a; readme; this-release; not-otherarch;'
  ran="$ran sudo; apt-get -y install -q pkg-b; sudo; apt-get -y install pkg-c; building; tests; hacking"
  ;;
RootWithoutSudo)
  with_sudo=no arguments=README.md status=0 said=-
  ran='top; apt-get -y install pkg-a; readme; this-release; not-otherarch'
  ;;
Section)
  arguments="HACKING.md#the-tests-commands-fast" status=0 ran=tests said=-
  ;;
NoCommands)
  arguments="HACKING.md#no-commands" status=1 ran=''
  said='run-docs: HACKING.md#no-commands give no commands'
  ;;
Repeated)
  extra='sudo apt-get install pkg-d pkg-a'
  arguments='' status=1 ran='' said='run-docs: named on an earlier install line: pkg-a'
  ;;
Packages)
  arguments=--packages status=0 ran='' said='pkg-a; pkg-b; pkg-c'
  ;;
*)
  fail "unknown case"
  ;;
esac

# shellcheck source=/dev/null # the system's own release
release=$(. /etc/os-release && echo "${VERSION_ID-}")
case $release in
'' | *[!0-9]*)
  echo "$case: skipped: /etc/os-release names no release (VERSION_ID), so no line tagged \"# Debian N only\" runs here"
  exit 77
  ;;
esac

# The documents, "# Debian this only" tagging a line for this release, and
# the case's line in place of "@extra@".
document() { # NAME
  sed -e "s/ # Debian this only\$/ # Debian $release only/" -e "s/^@extra@\$/$extra/" >"$tmp/$1"
}
document README.md <<'EOF'
A line before any heading:

```sh
echo top >>ran
```

# Circle

```text
echo text >>ran
```

```sh
# echo comment >>ran

sudo apt-get install pkg-a
echo readme >>ran
echo this-release >>ran # Debian this only
echo release-0 >>ran # Debian 0 only
echo not-otherarch >>ran # not on otherarch
echo not-testarch >>ran # not on testarch
```
EOF
document BUILDING.md <<'EOF'
# Building

```
echo bare >>ran
```

```sh
sudo apt-get install -q pkg-b # Debian this only
sudo apt-get install pkg-0 # Debian 0 only
sudo apt-get install pkg-c # not on otherarch
sudo apt-get install pkg-testarch # not on testarch
cd tools
echo building >>ran
```
EOF
document HACKING.md <<'EOF'
# Hacking

## The Tests' Commands, Fast

```sh
# a comment, not a heading
echo tests >>ran
```

## No Commands

```text
echo none >>ran
```

## After

```sh
echo hacking >>ran
@extra@
```
EOF
: >"$tmp/ran"

mkdir "$tmp/tools" "$tmp/bin" "$tmp/elsewhere" || exit 1
cp "$tools/run-docs" "$tools/run-step" "$tmp/tools/" || exit 1
chmod +x "$tmp/tools/run-docs" "$tmp/tools/run-step"
for tool in sh awk sed dirname mktemp rm date grep tail; do
  path=$(command -v "$tool") || fail "needs $tool"
  ln -s "$path" "$tmp/bin/$tool"
done
fake() { # NAME
  cat >"$tmp/bin/$1" && chmod +x "$tmp/bin/$1"
}
fake id <<'EOF'
#!/bin/sh
echo 0
EOF
fake dpkg <<'EOF'
#!/bin/sh
echo testarch
EOF
fake apt-get <<'EOF'
#!/bin/sh
echo "apt-get $*" >>ran
EOF
if [ "$with_sudo" = yes ]; then
  fake sudo <<'EOF'
#!/bin/sh
echo sudo >>ran
exec "$@"
EOF
fi

# The lines of FILE, joined by "; ".
joined() {
  awk '{ printf "%s%s", sep, $0; sep = "; " }' "$1"
}

set -f
# shellcheck disable=SC2086 # the arguments, split at spaces
set -- $arguments
set +f
(cd "$tmp/elsewhere" && PATH=$tmp/bin TMPDIR=$tmp "$tmp/tools/run-docs" "$@") >"$tmp/out" 2>&1
got=$?
[ "$got" -eq "$status" ] || fail "status $got, not $status: $(cat "$tmp/out")"
[ "$(joined "$tmp/ran")" = "$ran" ] ||
  fail "ran \"$(joined "$tmp/ran")\", not \"$ran\": $(cat "$tmp/out")"
[ "$said" = - ] || [ "$(joined "$tmp/out")" = "$said" ] ||
  fail "printed \"$(joined "$tmp/out")\", not \"$said\""
# run-step shows each step as it starts.
! grep -E -q '^--- (#|$)' "$tmp/out" ||
  fail "ran a comment or a blank line as a step: $(cat "$tmp/out")"
