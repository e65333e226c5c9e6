#!/usr/bin/env bash
# A test program built for Windows (the core's tests, the Windows window's own), run under
# Wine as one process.
#   usage: run_core_tests.sh WINEPREFIX TESTS_EXE
export WINEPREFIX=$1 WINEDEBUG=-all
log=$(mktemp)
code=0
/usr/lib/wine/wine64 "$2" --gtest_brief=1 </dev/null >"$log" 2>&1 || code=$?
cat "$log"
rm -f "$log"
exit $code
