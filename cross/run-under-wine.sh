#!/bin/sh
# Runs a Windows program under wine, in the wine prefix PREFIX; the Windows
# presets' tests run through it.  With its display drivers off, wine opens
# no display and, with WINEDEBUG=-all, writes nothing of its own to stderr,
# with or without a desktop session.
# wine's first call starts wineserver and wine's own services, which keep
# the standard output and error that they start with until they exit, a few
# seconds after the last program ends.  Started by a test, they would hold
# its output pipe open, and CTest would wait for them at every test; so a
# program that does nothing starts them first, with /dev/null for all three
# streams, and the program then finds them running.
# usage: sh run-under-wine.sh PREFIX PROGRAM [ARGUMENT...]
WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES='winex11.drv,winewayland.drv=d'
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
shift
wine cmd /c exit </dev/null >/dev/null 2>&1
exec wine "$@"
