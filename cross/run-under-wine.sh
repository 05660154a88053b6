#!/bin/sh
# Runs a Windows program under wine, in the wine prefix PREFIX; the Windows
# presets' tests run through it.  With its display drivers off, wine opens
# no display and, with WINEDEBUG=-all, writes nothing of its own to stderr,
# with or without a desktop session.
# Debian starts wineserver with -p0: it stops wine's own services and then
# itself as soon as the last program has ended, so a program that starts
# just then meets a server that is going away.  Where no server runs for
# PREFIX, this starts one that stays 30 seconds after the last program, so
# that the programs of a test run, the gaps between them shorter than that,
# all meet the same server.  A program that does nothing then starts wine's
# services, with /dev/null for all three streams: they keep the streams
# that they start with until they exit, and started by a test they would
# hold its output pipe open, so that CTest would wait for them.  One call at
# a time does this, holding a lock beside PREFIX, so that a program of a
# run beside it never starts before the services do.
# Debian 13's wine aborts where TMPDIR is set, whatever it names, so wine
# runs without it; Debian's wine then makes a folder in /tmp for the
# prefix's server, and leaves it there when the server ends.
# usage: sh run-under-wine.sh PREFIX PROGRAM [ARGUMENT...]
WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES='winex11.drv,winewayland.drv=d'
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
unset TMPDIR
shift
mkdir -p "$WINEPREFIX" || exit 1
# The lock's descriptor is closed for wine's processes, which would
# otherwise hold it as long as they run.
exec 9>"$WINEPREFIX.lock"
flock 9
# wineserver exits with 2 where a server runs already.
if wineserver -p30 </dev/null >/dev/null 2>&1 9>&-; then
  wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
fi
exec 9>&-
exec wine "$@"
