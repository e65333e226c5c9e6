#!/usr/bin/env bash
# The phone remote's costs, on networks of the script's own (as root; netns-session.sh):
#  - a tap on the phone's page (headless chromium in the phone's namespace, from the finger's
#    lift, which the page taps on) to the tally's first
#    changed pixel and to its changed gauge, the action's result, which comes after the pressed
#    look every tap of the route shows for 100 ms: 400 taps, own-hit and undo-own in turn. The
#    undo button's pressed look changes its pixels; the own-hit button's art does not, so its
#    first changed pixel is the gauge's;
#  - the tally's memory with 8 phones connected over 10,000 taps, against 10,000 clicks with the
#    remote off: the battle's own record grows in both;
#  - with the remote off, the start-up and peak memory of this build against an earlier one
#    (BEFORE, a brinecount built before the remote), 20 starts each, one after the other.
#   usage: bench/phone_remote.sh BUILD_DIR [BEFORE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
before=${2:-}
here="$root/tests/endtoend"
source "$here/xvfb-session.sh" "$root/sample"
source "$here/netns-session.sh"
trap 'netns_cleanup; cleanup' EXIT
port=48621
# PARTS: which of latency, memory and startup to run (all unless said).
parts=${PARTS:-latency,memory,startup}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# --- Tap to pixel --------------------------------------------------------------------------------
if [[ $parts == *latency* ]]; then
start_in "$work" ip netns exec "$tally_ns" "$build/brinecount"
face=$(main_window)
address=$(cd "$work" && in_tally "$build/brinecount" --pair | head -n 1)
mkfifo "$work/phone.in" "$work/phone.out"
in_phone /usr/bin/python3 "$here/phone_probe.py" "$work/profile" "$tally_address" \
    <"$work/phone.in" >"$work/phone.out" 2>"$work/phone.log" &
exec {to}>"$work/phone.in" {from}<"$work/phone.out"
ask() { echo "$*" >&"$to"; local line; read -r -t 300 line <&"$from"; echo "$line"; }
ask open "$address" >/dev/null
[ "$(ask status good)" = Connected ] || { echo "the phone did not connect"; exit 1; }
sleep 1
"$build/bench/pixel-watch" "$face" "$work/first.txt" 0 0 213 89 &
first_watch=$!
"$build/bench/pixel-watch" "$face" "$work/gauge.txt" &
gauge_watch=$!
sleep 0.5
ask taps own-hit,undo-own 400 "$work/touches.txt" >/dev/null
wait "$first_watch" "$gauge_watch"
echo "== a tap on the phone's page to the tally's pixels, through the namespaces"
/usr/bin/python3 - "$work/touches.txt" "$work/first.txt" "$work/gauge.txt" <<'COMBINE'
import bisect, sys
touches = [int(l) for l in open(sys.argv[1])]
for name, path, taps in (("undo-own: first changed pixel (its pressed look)", sys.argv[2], touches[1::2]),
                         ("own-hit: first changed pixel (the gauge)", sys.argv[2], touches[0::2]),
                         ("either: the changed gauge", sys.argv[3], touches)):
    changes = [int(l) for l in open(path)]
    ms = []
    for touch in taps:
        at = bisect.bisect_right(changes, touch)
        if at < len(changes):
            ms.append((changes[at] - touch) / 1e6)
    ms.sort()
    print("%-50s %d taps: median %.1f ms, p99 %.1f ms, max %.1f ms" % (
        name, len(ms), ms[len(ms) // 2], ms[min(len(ms) - 1, int(len(ms) * 0.99))], ms[-1]))
COMBINE
ask quit >/dev/null || true
stop_app
fi

# --- Memory with 8 phones over 10,000 taps -------------------------------------------------------
rss() { awk '/VmRSS/ { print $2 }' /proc/"$app_pid"/status; }
[[ $parts == *memory* ]] && echo "== memory over 10,000 events: 8 phones tapping, against clicks with the remote off"
for way in $([[ $parts == *memory* ]] && echo clicks phones); do
    rm -f "$work/KeelData.txt"
    rm -rf "$XDG_STATE_HOME/brinecount" "$XDG_CONFIG_HOME/brinecount"
    start_in "$work" ip netns exec "$tally_ns" "$build/brinecount"
    face=$(main_window)
    line="$way: start $(rss)"
    if [ "$way" = clicks ]; then
        for round in 1 2 3 4; do
            "$build/tests/click-burst" "$face" 77 42 96 66 2500 >/dev/null
            sleep 1
            line="$line, $(( round * 2500 )): $(rss)"
        done
    else
        # One pairing address at a time: each phone pairs before the next address is asked.
        for phone in $(seq 8); do
            ticket=$(cd "$work" && in_tally "$build/brinecount" --pair | head -n 1 | sed 's/.*#t=//')
            in_phone /usr/bin/python3 "$here/remote_client.py" "$tally_address" "$port" \
                phone "$ticket" "Phone $phone" 1250 >"$work/phone-$phone.txt" &
            for _ in $(seq 100); do
                grep -q paired "$work/phone-$phone.txt" 2>/dev/null && break
                sleep 0.1
            done
        done
        line="$line, 8 paired: $(rss), while tapping:"
        while [ "$(cat "$work"/phone-*.txt | grep -c '^taps')" -lt 8 ]; do
            sleep 10
            line="$line $(rss)"
        done
        sleep 1
        taken=$(cat "$work"/phone-*.txt | awk '/^taps/ { t += $4; m += $6 } END { print t, m }')
        line="$line, after 10,000: $(rss); taps taken, signed messages held: $taken"
    fi
    echo "$line KiB"
    stop_app
done

# --- With the remote off: start-up and memory against a build from before it ---------------------
if [ -n "$before" ] && [[ $parts == *startup* ]]; then
    echo "== the remote off: start-up to the first painted frame and peak memory, this build against"
    echo "   $before (median of 20 starts each, one after the other, Xvfb)"
    rm -rf "$XDG_CONFIG_HOME/brinecount"
    for _ in $(seq 20); do
        (cd "$work" && "$build/bench/first-frame" Brinecount "$build/brinecount") >>"$work/.now" 2>/dev/null
        (cd "$work" && "$build/bench/first-frame" Brinecount "$before") >>"$work/.before" 2>/dev/null
    done
    printf "start-up      this build %7.1f ms    before %7.1f ms\n" \
        "$(cut -d' ' -f1 "$work/.now" | median)" "$(cut -d' ' -f1 "$work/.before" | median)"
    printf "peak memory   this build %7d KiB   before %7d KiB\n" \
        "$(cut -d' ' -f2 "$work/.now" | median)" "$(cut -d' ' -f2 "$work/.before" | median)"
    threads() {  # program: its threads two seconds after its start
        (cd "$work" && exec "$1") >/dev/null 2>&1 &
        local started=$!
        sleep 2
        ls "/proc/$started/task" | wc -l
        kill "$started"
        wait "$started" 2>/dev/null || true
    }
    echo "threads once started, the remote off: this build $(threads "$build/brinecount"), before $(threads "$before")"
fi
