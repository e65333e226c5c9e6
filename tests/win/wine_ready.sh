#!/usr/bin/env bash
# Readies the Wine prefix the Windows tests share. The prefix is made first, in the foreground
# (the first time takes a while), by a program and the server it starts itself; only once it is
# made does the server that stays start, apart from ctest's pipes, so that it never holds a
# test's output open. A prefix that fails is made once more from nothing; Wine's own words are
# printed whenever a step fails.   usage: wine_ready.sh WINEPREFIX
set -uo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
log=$(mktemp)
trap 'rm -f "$log"' EXIT
wine=${WINE_PROGRAM:-/usr/lib/wine/wine64}
server=${WINE_SERVER:-/usr/lib/wine/wineserver}

# No server of an earlier run bound to this prefix: it would be the one this run's prefix meets.
stop_servers() {
    "$server" -k >/dev/null 2>&1 || true
    "$server" -w >/dev/null 2>&1 || true
}

make_prefix() {
    stop_servers
    "$wine" cmd /c exit </dev/null >"$log" 2>&1 && [ -d "$WINEPREFIX/drive_c" ] && stop_servers
}

if ! make_prefix; then
    echo "the Wine prefix $WINEPREFIX was not made; Wine said:"
    cat "$log"
    echo "making it once more, from nothing"
    stop_servers
    rm -rf "$WINEPREFIX"
    if ! make_prefix; then
        echo "the Wine prefix $WINEPREFIX cannot be made; Wine said:"
        cat "$log"
        exit 1
    fi
fi

setsid "$server" -p </dev/null >/dev/null 2>&1 &
# A program through the server that stays: the tests after this meet a ready one.
if ! "$wine" cmd /c exit </dev/null >"$log" 2>&1; then
    echo "Wine does not run a program in $WINEPREFIX; Wine said:"
    cat "$log"
    exit 1
fi
echo "Wine ready in $WINEPREFIX"
