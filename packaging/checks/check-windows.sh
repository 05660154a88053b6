#!/bin/sh
# Checks the Windows program PROGRAM with OBJDUMP, MinGW-w64's: it needs no
# DLL but Windows' own (KERNEL32.dll, ADVAPI32.dll and the C runtime
# msvcrt.dll), and its header has each of the FLAGs, such as DYNAMIC_BASE
# for ASLR and NX_COMPAT for DEP.
# usage: check-windows.sh OBJDUMP PROGRAM FLAG...
set -eu
objdump=$1 program=$2
shift 2
fail() {
  echo "check-windows: $program: $*" >&2
  exit 1
}

headers=$("$objdump" -p "$program")
! printf '%s\n' "$headers" | sed -n 's/^\tDLL Name: //p' |
  grep -viE '^(kernel32|advapi32|msvcrt)\.dll$' || fail "it needs the DLLs above"
for flag; do
  printf '%s\n' "$headers" | grep -qE "^[[:space:]]+$flag\$" || fail "it lacks $flag"
done
