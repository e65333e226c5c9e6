#!/usr/bin/env bash
# The Windows desktop watch's test under Wine, on Xvfb with Openbox: the foreground window and
# the stand-in's window need a display and a window manager.
#   usage: desktop_test.sh WINEPREFIX TESTS_EXE SAMPLE_DIR HELPER_DIR
prefix=$1 tests=$2
source "$(dirname "$0")/../endtoend/xvfb-session.sh" "$3"
source "$(dirname "$0")/../endtoend/game-session.sh" "$4"
export WINEPREFIX=$prefix WINEDEBUG=-all
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w 2>/dev/null || true
status=0
/usr/lib/wine/wine64 "$tests" --gtest_brief=1 </dev/null || status=$?
/usr/lib/wine/wineserver -k 2>/dev/null || true
exit $status
