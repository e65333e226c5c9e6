#!/usr/bin/env bash
# Peak memory of brinecount --history on a history of about 100 MB: one of short damaged lines,
# one of whole battles. What the reader holds must not grow with the damaged lines.
#   usage: bench/history_memory.sh PROGRAM [MEGABYTES]
set -euo pipefail
program=$1
megabytes=${2:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
mkdir -p "$XDG_DATA_HOME/brinecount"
file=$XDG_DATA_HOME/brinecount/battles.jsonl
python3 - "$work" "$megabytes" <<'MAKE'
import sys
work, megabytes = sys.argv[1], int(sys.argv[2])
size = megabytes * 1000 * 1000
with open(work + "/damaged.jsonl", "wb") as out:
    out.write(b"x\n" * (size // 2))
battle = (b'{"format":1,"folder":"F","start":%d,"end":%d,"own":{"vessel":"Sloop","max":20,'
          b'"ballDamage":1,"damage":2,"hits":2,"rocks":0,"rams":0},"enemy":{"vessel":"Cutter",'
          b'"max":25,"ballDamage":1,"damage":3,"hits":3,"rocks":0,"rams":0},"counts":{'
          b'"own-hit":2,"enemy-hit":3,"own-rock":0,"enemy-rock":0,"ram":0,"undo-own":0,'
          b'"undo-enemy":0,"own-vessel":0,"enemy-vessel":0,"outside":0},"report":"",'
          b'"reached":[2,3],"events":[[%d,"own-hit",1,0],[%d,"enemy-hit",1,1],'
          b'[%d,"own-hit",2,1],[%d,"enemy-hit",2,2],[%d,"enemy-hit",2,3]],"eventsLeftOut":0}\n')
with open(work + "/battles.jsonl", "wb") as out:
    written, n = 0, 0
    while written < size:
        t = 1000 * n
        line = battle % (t + 1, t + 900, t + 2, t + 3, t + 4, t + 5, t + 6)
        out.write(line)
        written += len(line)
        n += 1
MAKE
for kind in damaged battles; do
    cp "$work/$kind.jsonl" "$file"
    lines=$(wc -l <"$file")
    /usr/bin/time -o "$work/peak" -f '%M' "$program" --history >"$work/out" 2>"$work/notes"
    peak=$(cat "$work/peak")
    notes=$(wc -l <"$work/notes")
    printf "%-8s %4d MB, %8d lines: peak memory %7d KiB, %d lines on standard error\n" \
        "$kind" "$megabytes" "$lines" "$peak" "$((notes))"
done
