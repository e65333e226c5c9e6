#!/usr/bin/env bash
# The Windows window's live feed under Wine, reached from the Linux side on 127.0.0.1: the
# state, the push stream, the action with the secret, and the refusals, as on Linux.
#   usage: windows_feed_test.sh EXE SAMPLE_DIR WINEPREFIX
exe=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh" "$2"
source "$(dirname "$0")/wine-session.sh" "$exe" "$3"
settings_file=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming)/Brinecount/brinecount.ini
mkdir -p "$(dirname "$settings_file")"
port=48733
feed="http://127.0.0.1:$port"
printf '[feed]\r\non=true\r\nport=%s\r\n' "$port" >"$settings_file"
status() { curl -s -o /dev/null -w '%{http_code}' "$@"; }
field() { curl -s "$feed/state" | /usr/bin/python3 -c "import json,sys; print(json.load(sys.stdin)$1)"; }
data() { md5sum <"$work/KeelData.txt"; }

start_in "$work" "${program[@]}"
check_soon "the state is served" "Sloop" field "['own']['vessel']"
check "on loopback only" \
    "$(ss -Hltn "sport = :$port" | awk '{ print $4 }' | grep -vc '^127\.0\.0\.1:\|^\[::1\]:' || true)" 0
before=$(data)
check "a rebinding Host is refused" "$(status -H "Host: attacker.example:$port" "$feed/state")" 403
check "another site's Origin is refused" "$(status -H 'Origin: http://attacker.example' "$feed/state")" 403
check "an action without the secret is refused" "$(status -X POST "$feed/action/own-hit")" 401
check "KeelData.txt is unchanged" "$(data)" "$before"

token=$(cd "$work" && "${program[@]}" --feed-secret 2>/dev/null | tr -d '\r')
check "--feed-secret prints a token" "$(grep -cE '^[0-9a-f]{32}$' <<<"$token")" 1
curl -s -N "$feed/events" >"$work/events.txt" &
stream=$!
sleep 0.5
answer() { curl -s -X POST -H "Authorization: Bearer $token" "$feed/action/$1"; }
check_soon "the running window takes the secret: an action answers as --send" "ok" answer own-hit
check_soon "and records its hit" "2" field "['own']['damage']"
sleep 0.5
kill "$stream"
check "the stream has the state, then the hit" \
    "$(grep '^data:' "$work/events.txt" | sed 's/^data: //' |
        /usr/bin/python3 -c "import json,sys; print(' '.join(json.loads(l)['own']['damage'] for l in sys.stdin))")" "0 2"
stop_app
rm -f "$settings_file"
exit $failures
