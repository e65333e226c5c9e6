#!/usr/bin/env bash
# The live feed from outside, against the running window on Xvfb: it listens on loopback only,
# serves the state, the push stream and the overlay page (in Debian's headless chromium, where
# a --send shows on the page), runs an action only with the secret, and refuses what another
# address, another site's page, or a hostile client sends, while the window goes on.
#   usage: feed_test.sh PROGRAM SAMPLE_DIR
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/xvfb-session.sh" "$2"
port=48731
feed="http://127.0.0.1:$port"
ini="$XDG_CONFIG_HOME/brinecount/brinecount.ini"
mkdir -p "$(dirname "$ini")"
printf '[feed]\non=true\nport=%s\n' "$port" >"$ini"
status() { curl -s -o /dev/null -w '%{http_code}' "$@"; }
field() { curl -s "$feed/state" | /usr/bin/python3 -c "import json,sys; print(json.load(sys.stdin)$1)"; }
data() { md5sum <"$work/KeelData.txt"; }
send() { (cd "$work" && "$program" --send "$1") >/dev/null; }
click_own_hit() { xdotool mousemove --window "$face" 77 42 click 1; }

start_app "$program"
face=$(main_window)

# --- Loopback only, and the state ---------------------------------------------------------------
check "it listens on 127.0.0.1 and ::1 only" \
    "$(ss -Hltn "sport = :$port" | awk '{ print $4 }' | sort | tr '\n' ' ')" "127.0.0.1:$port [::1]:$port "
check "the state is served" "$(field "['own']['vessel']")" "Sloop"
send own-hit
check_soon "with the damage as the tally holds it" "2" field "['own']['damage']"
check "and the version grows" "$(( $(field "['version']") > 1 ))" 1

# --- Refused, and nothing changed ---------------------------------------------------------------
before=$(data)
check "a rebinding Host is refused" "$(status -H "Host: attacker.example:$port" "$feed/state")" 403
check "another site's Origin is refused" "$(status -H 'Origin: http://attacker.example' "$feed/state")" 403
check "an action without the secret is refused" "$(status -X POST "$feed/action/own-hit")" 401
check "an action with a wrong secret is refused" \
    "$(status -X POST -H 'Authorization: Bearer 00000000000000000000000000000000' "$feed/action/own-hit")" 401
check "an action by GET is refused" "$(status "$feed/action/own-hit")" 405
check "an oversized head is refused" "$(/usr/bin/python3 "$here/feed_client.py" head "$port" 9000)" 431
head -c 2000 /dev/zero | tr '\0' a >"$work/body.txt"
check "an oversized body is refused" \
    "$(status -X POST -H 'Authorization: Bearer x' --data-binary "@$work/body.txt" "$feed/action/own-hit")" 413
check "KeelData.txt is unchanged by all of them" "$(data)" "$before"
check "no CORS header lets another site read" \
    "$(curl -s -D - -o /dev/null -H "Origin: $feed" "$feed/state" | grep -ci '^access-control' || true)" 0

# --- The secret ---------------------------------------------------------------------------------
token=$("$program" --feed-secret)
check "--feed-secret prints a 128-bit token" "$(grep -cE '^[0-9a-f]{32}$' <<<"$token")" 1
check "and the settings keep only its hash" "$(grep -c "$token" "$ini" || true)" 0
check "in a file only its owner may read, in a folder only its owner may enter" \
    "$(stat -c %a "$ini" "$(dirname "$ini")" | tr '\n' ' ')" "600 700 "
answer() { curl -s -X POST -H "Authorization: Bearer $token" "$feed/action/$1"; }
check_soon "the running window takes it: an action runs and answers as --send" "ok" answer own-hit
check_soon "and records its hit" "4" field "['own']['damage']"
before=$(data)
check "the secret from another site's page is refused" \
    "$(status -X POST -H "Authorization: Bearer $token" -H 'Origin: http://attacker.example' "$feed/action/own-hit")" 403
check "and from a cross-site fetch" \
    "$(status -X POST -H "Authorization: Bearer $token" -H 'Sec-Fetch-Site: cross-site' "$feed/action/own-hit")" 403
check "and changes nothing" "$(data)" "$before"
check "an unknown action is refused" \
    "$(status -X POST -H "Authorization: Bearer $token" "$feed/action/sink")" 404

# --- The push stream: the whole state, then each change, whatever made it -----------------------
curl -s -N "$feed/events" >"$work/events.txt" &
stream=$!
sleep 0.5
click_own_hit
sleep 0.5
send reset
sleep 0.5
# Another program's edit: the own damage set to 7 (the file keeps millionths), renamed in.
/usr/bin/python3 - "$work/KeelData.txt" <<'EDIT'
import os, sys
lines = open(sys.argv[1], "rb").read().split(b"\r\n")
lines[lines.index(b"==HomeDmg==") + 1] = b"7000000"
open(sys.argv[1] + ".new", "wb").write(b"\r\n".join(lines))
os.replace(sys.argv[1] + ".new", sys.argv[1])
EDIT
sleep 1.8
kill "$stream"
damages=$(grep '^data:' "$work/events.txt" | sed 's/^data: //' |
    /usr/bin/python3 -c "import json,sys; print(' '.join(json.loads(l)['own']['damage'] for l in sys.stdin))")
check "the stream: the state, a click, a reset, another program's edit" "$damages" "4 6 0 7"

# --- Many, slow and stalled clients leave the window working -------------------------------------
check "of 200 connections, the 168 past 32 are closed at once" \
    "$(/usr/bin/python3 "$here/feed_client.py" many "$port" 200)" 168
/usr/bin/python3 "$here/feed_client.py" slow "$port" >"$work/slow.txt" &
slow=$!
sleep 1
send reset
click_own_hit
check_soon "while a client sends a byte a second, the window records a click" "2" field "['own']['damage']"
wait "$slow"
slow_seconds=$(cat "$work/slow.txt")
check "and the slow client is dropped at its time limit (10 s)" \
    "$(( slow_seconds >= 9 && slow_seconds <= 12 ))" 1

# --- The overlay page in a real browser, and a page of another origin --------------------------
read -r page_before page_after page_block page_ms < <(cd "$work" &&
    /usr/bin/python3 "$here/page_probe.py" overlay "$feed/?zoom=2" "$program" --send own-hit)
check "the overlay page shows the figure" "$page_before" "1.0"
check "and the next after --send own-hit" "$page_after" "2.0"
check "with the gauge's blocks drawn" "$page_block" "block"
echo "note: from the send's return to the page's change: $page_ms ms"

other=$((port + 1))
mkdir -p "$work/other"
cat >"$work/other/index.html" <<PAGE
<!DOCTYPE html><html><head><title>trying</title></head><body><script>
const feed = "$feed";
const events = new Promise(done => {
  const source = new EventSource(feed + "/events");
  source.onmessage = () => { done("events read"); source.close(); };
  source.onerror = () => { done("events refused"); source.close(); };
});
Promise.all([
  fetch(feed + "/state").then(r => r.text()).then(() => "state read", () => "state refused"),
  events,
  fetch(feed + "/action/own-hit", {method: "POST", headers: {Authorization: "Bearer $token"}})
    .then(r => "post answered " + r.status, () => "post refused"),
  fetch(feed + "/action/reset", {method: "POST", mode: "no-cors"})
    .then(() => "blind post sent", () => "blind post refused"),
]).then(results => { document.body.innerText = results.join("\n"); document.title = "done"; });
</script></body></html>
PAGE
(cd "$work/other" && exec /usr/bin/python3 -m http.server --bind 127.0.0.1 "$other") >/dev/null 2>&1 &
server=$!
sleep 0.5
before=$(data)
tries=$(/usr/bin/python3 "$here/page_probe.py" results "http://127.0.0.1:$other/" | tr '\n' '|')
kill "$server"
check "another origin's page reads nothing and its posts are refused" "$tries" \
    "state refused|events refused|post refused|blind post refused|"
check "and its blind post changed nothing" "$(data)" "$before"
stop_app
exit $failures
