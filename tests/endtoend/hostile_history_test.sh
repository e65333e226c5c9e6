#!/usr/bin/env bash
# --history over a battles.jsonl that no program of ours wrote: a figure out of range, a
# 60 MB line of brackets, vessel names that a spreadsheet would run and that would drive a
# terminal. Every form ends without an abort, under an address limit (3 GB; 0 for none, as a
# sanitized build reserves far more), lists the good battles, writes names as text and prints
# no control character.
#   usage: hostile_history_test.sh PROGRAM EXPECTED_JSONL [ADDRESS_LIMIT_KIB]
set -euo pipefail
program=$(realpath "$1")
address_limit=${3:-3000000}
work=$(mktemp -d /tmp/brinecount-history.XXXXXX)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
unset DISPLAY WAYLAND_DISPLAY
battles="$XDG_DATA_HOME/brinecount/battles.jsonl"
mkdir -p "$(dirname "$battles")"
source "$(dirname "$0")/checks.sh"

python3 - "$2" "$battles" <<'MAKE'
import json, sys
good = json.loads(open(sys.argv[1]).readline())
def named(own, enemy="Sloop", start=0):
    b = json.loads(json.dumps(good))
    b["own"]["vessel"], b["enemy"]["vessel"], b["start"], b["end"] = own, enemy, start, start
    return json.dumps(b, separators=(",", ":"), ensure_ascii=False)
far = json.loads(named("Far"))
far["enemy"]["damage"] = 1e30
brackets = named("Brackets")
cut = brackets.index('"events":[') + len('"events":[')
lines = [
    named("GoodOne", start=1000),
    json.dumps(far, separators=(",", ":")),
    brackets[:cut] + "[" * (60 << 20),
    named('=HYPERLINK("http://x","a")', "@SUM(1+1)", 2000),
    named("+1+2", "-2+3", 3000),
    named("\x1b]0;owned\x07\x1b[31mRed\u009b", start=4000),
    named("GoodTwo", start=5000),
]
open(sys.argv[2], "w", encoding="utf-8").write("\n".join(lines) + "\n")
MAKE

run() {  # the program's --history in a form; prints its exit code and keeps its output
    local code=0
    (if [ "$address_limit" -gt 0 ]; then ulimit -v "$address_limit"; fi
        "$program" --history "$@" >"$work/out" 2>"$work/err") || code=$?
    echo "$code"
}

for form in table csv html; do
    check "--history $form ends normally" "$(run $form)" "0"
    check "--history $form names the line out of range" \
        "$(grep -c 'line 2 is out of range' "$work/err")" "1"
    check "--history $form names the damaged line" "$(grep -c 'line 3 is damaged' "$work/err")" "1"
done

run table >/dev/null
check "the table lists the good battles" "$(grep -c 'GoodOne\|GoodTwo' "$work/out")" "2"
check "the table prints no control character" \
    "$(LC_ALL=C grep -c $'[\x01-\x08\x0b-\x1f\x7f]\|\xc2[\x80-\x9f]' "$work/out" || true)" "0"
check "the table shows the name's escapes" "$(grep -c '\\x1b\[31mRed\\u009b' "$work/out")" "1"

run csv >/dev/null
check "the CSV has a row for every good battle" "$(($(wc -l <"$work/out") - 1))" "5"
check "names a spreadsheet would run are text" "$(
    python3 - "$work/out" <<'CELLS'
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], newline="", encoding="utf-8")))
names = [r["own_vessel"] for r in rows] + [r["enemy_vessel"] for r in rows]
wanted = ["'=HYPERLINK(\"http://x\",\"a\")", "'@SUM(1+1)", "'+1+2", "'-2+3"]
missing = [w for w in wanted if w not in names]
running = [n for n in names if n[:1] in "=+-@\t\r"]
numbers = all(float(r["own_max"]) == 25 for r in rows)
print("ok" if not missing and not running and numbers else f"missing {missing}, running {running}")
CELLS
)" "ok"

exit $((failures > 0))
