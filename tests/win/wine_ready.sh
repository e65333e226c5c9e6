#!/usr/bin/env bash
# Readies the Wine prefix the Windows tests share: made once (the first time takes a while),
# and a server that stays, started apart from ctest's pipes so that it never holds a test's
# output open.   usage: wine_ready.sh WINEPREFIX
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
setsid /usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1 &
setsid /usr/lib/wine/wine64 cmd /c exit </dev/null >/dev/null 2>&1
[ -d "$WINEPREFIX/drive_c" ] || { echo "the Wine prefix was not made"; exit 1; }
echo "Wine ready in $WINEPREFIX"
