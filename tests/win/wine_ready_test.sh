#!/usr/bin/env bash
# wine_ready.sh against stand-ins for Wine: a prefix that fails once is made again from nothing
# and Wine's words are printed; one that fails twice fails the step with them; the server that
# stays starts only after the prefix is made.   usage: wine_ready_test.sh WINE_READY
ready=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # name, got, expected
    if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1: got '$2', expected '$3'"; failures=$((failures + 1)); fi
}
# The stand-in server notes each call; the stand-in program makes the prefix, or fails as many
# times as the file "fails" says, with Wine's message.
cat >"$work/wineserver" <<'SERVER'
#!/usr/bin/env bash
echo "server $*" >>"$WINEPREFIX.calls"
SERVER
cat >"$work/wine64" <<'PROGRAM'
#!/usr/bin/env bash
echo "program $*" >>"$WINEPREFIX.calls"
left=$(cat "$WINEPREFIX.fails" 2>/dev/null || echo 0)
if [ "$left" -gt 0 ]; then
    echo $((left - 1)) >"$WINEPREFIX.fails"
    mkdir -p "$WINEPREFIX"
    echo "wine: could not load kernel32.dll, status c0000135" >&2
    exit 1
fi
mkdir -p "$WINEPREFIX/drive_c"
PROGRAM
chmod +x "$work/wineserver" "$work/wine64"
export WINE_PROGRAM=$work/wine64 WINE_SERVER=$work/wineserver

run() {  # prefix, failures: prints the output and the exit status
    echo "$2" >"$work/$1.fails"
    "$ready" "$work/$1" 2>&1
    echo "exit $?"
}
out=$(run first 0)
check "a prefix made at once is ready" "$(tail -1 <<<"$out")" "exit 0"
sleep 0.3  # the server that stays is started in the background
check "and the server that stays starts after it is made" \
    "$(grep -m1 -e 'server -p' -e 'program cmd' "$work/first.calls")" "program cmd /c exit"
check "once" "$(grep -c 'server -p' "$work/first.calls")" 1
out=$(run once 1)
check "a prefix that fails once is made again" "$(tail -1 <<<"$out")" "exit 0"
check "and Wine's words are printed" "$(grep -c 'could not load kernel32.dll' <<<"$out")" 1
out=$(run twice 2)
check "one that fails twice fails the step" "$(tail -1 <<<"$out")" "exit 1"
check "with Wine's words each time" "$(grep -c 'could not load kernel32.dll' <<<"$out")" 2
check "and no server that stays" "$(grep -c 'server -p' "$work/twice.calls")" 0
exit $((failures > 0))
