#!/usr/bin/env bash
# The battle history as a player meets it: a fight played in the real window by clicks and by
# --send is recorded; --history prints it, as CSV too; the page it writes, loaded in a real
# browser with no network, shows the battle's row and its chart, one point per event at the
# recorded percentages, in both ships' colours, and a vessel named as markup as plain text.
# Then kills during the appends of many battles leave every battle read back.
#   usage: history_test.sh PROGRAM SAMPLE_DIR
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh" "$2"
source "$(dirname "$0")/sequences.sh"
source "$(dirname "$0")/history.sh"
battles="$XDG_DATA_HOME/brinecount/battles.jsonl"

echo "== a fight is recorded when it ends"
play_history_fight "$program"
check_soon "the reset ended the battle and added it" "1" bash -c "wc -l <'$battles'"
stop_app
check_history_fight "$battles" "the Linux window"

echo "== --history"
check "the table names the battle" "$("$program" --history | grep -c "$hostile_vessel")" "1"
check "the CSV has a header and one row" "$("$program" --history csv | wc -l)" "2"
page=$("$program" --history html)
check "--history html writes the page beside the battles" "$page" "$XDG_DATA_HOME/brinecount/history.html"

echo "== the page in a browser, offline"
browse() {  # chromium's own arguments: the page is opened from the disk, with no network
    local offline=()
    [ "$(id -u)" -eq 0 ] && offline=(unshare -n)
    "${offline[@]}" chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$work/.chromium" "$@" "file://$page" 2>/dev/null
}
browse --dump-dom >"$work/dom.html"
dom=$(cat "$work/dom.html")
check "the page shows one battle row" "$(grep -o '<tr class="battle">' <<<"$dom" | wc -l)" "1"
check "the hostile name shows as its characters" \
    "$(grep -o '&lt;img src=x onerror=alert(1)&gt;' <<<"$dom" | head -n 1)" "&lt;img src=x onerror=alert(1)&gt;"
check "and makes no element" "$(grep -ci '<img' <<<"$dom")" "0"
check "no script stands in the page" "$(grep -ci '<script' <<<"$dom")" "0"
check "the chart has one point per event, at the recorded percentages" "$(
    python3 - "$battles" "$work/dom.html" <<'CHART'
import json, re, sys
battle = json.loads(open(sys.argv[1]).readline())
dom = open(sys.argv[2]).read()
top = float(re.search(r'<svg viewBox="0 0 640.0 220.0"[^>]*data-top="([0-9.]+)"', dom).group(1))
for ship, index in (("own", 2), ("enemy", 3)):
    d = re.search(r'<path class="line %s" data-events="[0-9]+" d="([^"]*)"' % ship, dom).group(1)
    ys = [float(y) for y in re.findall(r'(?:^M[0-9.]+ |V)([0-9.]+)', d)]
    percents = [100 * e[index] / battle[ship]["max"] for e in battle["events"]]
    if len(ys) != len(percents):
        print("%s: %d points for %d events" % (ship, len(ys), len(percents))); sys.exit()
    for y, percent in zip(ys, percents):
        if abs(y - (10 + 184 * (1 - min(percent, top) / top))) > 0.06:
            print("%s: y %s for %s %%" % (ship, y, percent)); sys.exit()
print("ok")
CHART
)" "ok"
browse --window-size=1280,1400 --screenshot="$work/history.png" >/dev/null
colours=$(convert "$work/history.png" -crop 1280x400+0+600 -format %c histogram:info:-)
check "the screenshot shows the own ship's colour in the chart" "$(grep -ci '#1F5FBF' <<<"$colours")" "1"
check "and the enemy's" "$(grep -ci '#D96C00' <<<"$colours")" "1"

echo "== kills during the appends of many battles"
rm -f "$battles"
folder="$work/kills"
mkdir -p "$folder"
cp -r "$sample_dir"/. "$folder"/
ended=0
for round in $(seq 12); do
    start_in "$folder" "$program"
    (cd "$folder" && "$program" --send own-hit) >/dev/null 2>&1
    (cd "$folder" && "$program" --send reset) >"$work/reset.out" 2>&1 &
    sleeper=$!
    sleep "0.$(( (RANDOM % 30) + 100 ))"
    kill -9 "$app_pid" 2>/dev/null
    wait "$sleeper" && ended=$((ended + 1))
    { wait "$app_pid"; } 2>/dev/null || true
    app_pid=""
done
# What the last kill left, a battle under way or one ended whose line it cut off (carried over
# the restart), is added at the next end: a reset, which with no event since adds nothing more.
start_in "$folder" "$program"
(cd "$folder" && "$program" --send reset) >/dev/null 2>&1
stop_app
read_back=$("$program" --history csv 2>"$work/notes" | tail -n +2 | wc -l)
check "every battle whose reset was answered is read back, and no more than were played" \
    "$([ "$read_back" -ge "$ended" ] && [ "$read_back" -le 12 ] && echo yes ||
        echo "$read_back of $ended")" "yes"
check "no battle is read back twice" \
    "$("$program" --history csv 2>/dev/null | tail -n +2 | cut -d, -f1,4 | sort | uniq -d | wc -l)" "0"
check "and the file holds nothing but whole battles" "$(grep -c . "$work/notes")" "0"
printf '{"format":1,"folder":"cut' >>"$battles"  # as a kill in the middle of a write leaves it
start_in "$folder" "$program"
(cd "$folder" && "$program" --send own-hit && "$program" --send reset) >/dev/null 2>&1
stop_app
check "after a cut-short line the next battle stands on a line of its own" \
    "$("$program" --history csv 2>"$work/notes" | tail -n +2 | wc -l)" "$((read_back + 1))"
check "and the cut-short line is skipped with one note" "$(grep -c 'skipped' "$work/notes")" "1"

echo "$failures failed"
[ "$failures" -eq 0 ]
