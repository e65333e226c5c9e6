#!/usr/bin/env bash
# The live feed's costs: a click to its message on the push stream, and the window's click to
# pixel with 8 clients on the stream against none (200 clicks each, Xvfb).
#   usage: bench/live_feed.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
source "$root/tests/endtoend/xvfb-session.sh" "$root/sample"
port=48741
mkdir -p "$XDG_CONFIG_HOME/brinecount"
printf '[feed]\non=true\nport=%s\n' "$port" >"$XDG_CONFIG_HOME/brinecount/brinecount.ini"
start_app "$build/brinecount"
echo "== a click to its message on /events (200 clicks)"
"$build/bench/feed-latency" "$(main_window)" "$port" 200
echo "== click to the first changed pixel of the home gauge, the feed on (200 clicks)"
printf "no client on /events         "
"$build/bench/click-latency" "$(main_window)" "$work/KeelData.txt" 200
clients=()
for _ in $(seq 8); do
    curl -s -N "http://127.0.0.1:$port/events" >/dev/null &
    clients+=($!)
done
sleep 0.5
printf "8 clients on /events         "
"$build/bench/click-latency" "$(main_window)" "$work/KeelData.txt" 200
python3 "$root/tests/endtoend/feed_client.py" siege "$port" 40 &
siege=$!
sleep 2
printf "under siege (200 connections, a byte a second, oversized heads)  "
"$build/bench/click-latency" "$(main_window)" "$work/KeelData.txt" 200
kill "$siege" 2>/dev/null || true
kill "${clients[@]}" 2>/dev/null || true
stop_app

echo "== memory over 10,000 clicks, with no client, and with one that never reads /events"
rss() { awk '/VmRSS/ { print $2 }' /proc/"$app_pid"/status; }
for reader in none stalled; do
    rm -f "$work/KeelData.txt"
    rm -rf "$XDG_STATE_HOME/brinecount"
    start_app "$build/brinecount"
    stalled=""
    if [ "$reader" = stalled ]; then
        python3 - "$port" <<'STALL' &
import socket, sys, time
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])))
s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
s.sendall(b"GET /events HTTP/1.1\r\nHost: 127.0.0.1:%s\r\n\r\n" % sys.argv[1].encode())
time.sleep(600)
STALL
        stalled=$!
        sleep 0.5
    fi
    line="$reader:"
    for round in 1 2 3 4; do
        "$build/tests/click-burst" "$(main_window)" 77 42 96 66 2500 >/dev/null
        sleep 1
        line="$line $(rss)"
    done
    echo "$line KiB after 2,500, 5,000, 7,500 and 10,000 clicks"
    [ -n "$stalled" ] && kill "$stalled"
    stop_app
done
