#!/usr/bin/env bash
# The Windows window's hold on its folder and its battle under Wine: the folder given with a
# trailing backslash or in another letter case is the same folder (one window), a kept battle
# whose enemy portrait is missing waits for the start that has it, a route client that never
# reads its reply leaves the window answering clicks, and --history over a hostile
# battles.jsonl ends with the good battles.
#   usage: windows_folders_test.sh EXE SAMPLE_DIR WINEPREFIX EXPECTED_JSONL SILENT_CLIENT
exe=$(realpath "$1")
expected_jsonl=$(realpath "$4")
silent_client=$(realpath "$5")
source "$(dirname "$0")/xvfb-session.sh" "$2"
source "$(dirname "$0")/sequences.sh"
source "$(dirname "$0")/restore.sh"
source "$(dirname "$0")/wine-session.sh" "$exe" "$3"
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/Brinecount
rm -f "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Brinecount/brinecount.ini
roaming=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming)/Brinecount

windows_path() { echo "Z:${1//\//\\}"; }

echo "== one window per folder, however it is spelled"
folder="$work/Working Folder"
mkdir -p "$folder"
cp -r "$sample_dir"/. "$folder"/
start_in "$work" "${program[@]}" --folder "$(windows_path "$folder")"
spelled=$(windows_path "$folder")
for spelling in "$spelled\\" "${spelled^^}" "z${spelled:1}\\."; do
    # The window there comes to the front, and the start ends quietly: no second window.
    said=$(cd "$work" && timeout 20 "${program[@]}" --folder "$spelling" 2>&1 | tr -d '\r'
        echo "exit ${PIPESTATUS[0]}")
    check "--folder '$spelling' finds the window already there" "$said" "exit 0"
    check "and opens no other" "$(xdotool search --onlyvisible --name '^Brinecount$' | wc -l)" "1"
done
stop_app

echo "== a route client that never reads its reply"
start_in "$work" "${program[@]}"
/usr/lib/wine/wine64 "$silent_client" "$(windows_path "$work")" own-hit 20 >"$work/silent.out" 2>&1 &
silent=$!
wait_for sent "$work/silent.out" >/dev/null
check_soon "its action runs" "2000000" data_value "==HomeDmg=="
click_action own-hit
check_soon "a click meanwhile is answered at once" "4000000" data_value "==HomeDmg=="
check "and --send too" "$(cd "$work" && timeout 15 "${program[@]}" --send own-hit 2>&1; echo $?)" "0"
kill "$silent" 2>/dev/null || true
wait "$silent" 2>/dev/null || true

echo "== a slow re-read holds no later client"
# The data file cut short as a writer in the middle of it leaves it: the re-read waits for it
# to hold still, up to its limit, while an enemy hit sent after it is answered at once.
python3 - "$work/KeelData.txt" <<'CUT'
import sys
data = open(sys.argv[1], "rb").read()
open(sys.argv[1], "wb").write(data[: data.rindex(b"==HDRepair==")])
CUT
(cd "$work" && timeout 20 "${program[@]}" --send reread >/dev/null 2>&1; date +%s%N >"$work/reread.done") &
reread=$!
sleep 0.4
(cd "$work" && timeout 20 "${program[@]}" --send enemy-hit >/dev/null 2>&1; date +%s%N >"$work/hit.done")
wait "$reread" 2>/dev/null || true
check "the enemy hit was answered while the re-read waited" \
    "$([ "$(cat "$work/hit.done")" -lt "$(cat "$work/reread.done")" ] && echo first || echo after)" "first"
stop_app

echo "== a kept battle whose enemy portrait is missing at a start"
check_kept_restore choose_in_win_list "${program[@]}"

echo "== --history over a hostile battles.jsonl"
mkdir -p "$roaming"
python3 - "$expected_jsonl" "$roaming/battles.jsonl" <<'MAKE'
import json, sys
good = json.loads(open(sys.argv[1]).readline())
def named(own, start):
    b = json.loads(json.dumps(good))
    b["own"]["vessel"], b["start"], b["end"] = own, start, start
    return b
far = named("Far", 2000)
far["enemy"]["damage"] = 1e30
brackets = json.dumps(named("Brackets", 3000), separators=(",", ":"))
cut = brackets.index('"events":[') + len('"events":[')
lines = [json.dumps(named("GoodOne", 1000)), json.dumps(far), brackets[:cut] + "[" * (8 << 20),
         json.dumps(named("=1+1", 4000)), json.dumps(named("GoodTwo", 5000))]
open(sys.argv[2], "w").write("\n".join(lines) + "\n")
MAKE
for form in table csv; do
    code=0
    (cd "$work" && "${program[@]}" --history $form >"$work/history.out" 2>"$work/history.err") || code=$?
    check "--history $form ends normally under Wine" "$code" "0"
    check "--history $form lists the good battles" \
        "$(grep -c 'GoodOne\|GoodTwo' "$work/history.out")" "2"
    check "--history $form names the two lines it skipped" \
        "$(grep -c 'line [23] is' "$work/history.err")" "2"
done
check "a name a spreadsheet would run is text" "$(grep -c ",'=1+1," "$work/history.out")" "1"
rm -f "$roaming/battles.jsonl"

/usr/lib/wine/wineserver -k 2>/dev/null || true
echo "$failures failed"
[ "$failures" -eq 0 ]
