#!/usr/bin/env bash
# The Windows window's phone remote under Wine, in a network namespace of the test's own
# (netns-session.sh), reached from the phone's: --pair turns it on at the private address alone,
# its address pairs the phone's page (headless chromium), a tap records in KeelData.txt, what a
# hostile client sends is refused, and Paired phones… forgets the phone, whose page is then
# refused.
#   usage: windows_remote_test.sh EXE SAMPLE_DIR WINEPREFIX
exe=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
if [ "$(id -u)" != 0 ]; then
    echo "skipped: the test's own networks need root"
    exit 77
fi
# Tall enough for the whole menu to open below the window.
screen=640x480x24
source "$here/xvfb-session.sh" "$2"
source "$here/wine-session.sh" "$exe" "$3"
source "$here/netns-session.sh"
trap 'netns_cleanup; cleanup' EXIT
port=48621
settings_file=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming)/Brinecount/brinecount.ini
rm -f "$settings_file"
data() { md5sum <"$work/KeelData.txt"; }
own_damage() { grep -a -A1 '^==HomeDmg==' "$work/KeelData.txt" | tail -n 1 | tr -d '\r'; }
listening() { in_tally ss -Hltn "sport = :$port" | awk '{ print $4 }' | sort | tr '\n' ' '; }
raw() { in_phone /usr/bin/python3 "$here/remote_client.py" "$tally_address" "$port" "$@"; }
mkfifo "$work/phone.in" "$work/phone.out"
in_phone /usr/bin/python3 "$here/phone_probe.py" "$work/profile" "$tally_address" \
    <"$work/phone.in" >"$work/phone.out" 2>"$work/phone.log" &
exec {to}>"$work/phone.in" {from}<"$work/phone.out"
ask() {
    echo "$*" >&"$to"
    local line
    read -r -t 40 line <&"$from" || line="(no answer: $(tail -n 3 "$work/phone.log" | tr '\n' ' '))"
    echo "$line"
}

start_in "$work" ip netns exec "$tally_ns" "${program[@]}"
face=$(main_window)
check "off by default: nothing listens" "$(listening)" ""
address=$(cd "$work" && in_tally "${program[@]}" --pair 2>/dev/null | tr -d '\r' | head -n 1)
check "--pair prints a pairing address" \
    "$(grep -cE "^http://$tally_address:$port/#t=[0-9a-f]{32}\$" <<<"$address")" 1
check_soon "on, it listens on the private address alone" "$tally_address:$port " listening

ask open "$address" >/dev/null
check "the phone pairs and connects" "$(ask status good)" "Connected"
dismiss_box
check "the page shows the own vessel" "$(ask text '#own .name')" "Sloop"
before=$(own_damage)
check "a tap on own-hit is answered" "$(ask tap own-hit)" "-"
check_soon "and recorded in KeelData.txt" "$((before + 2000000))" own_damage
check "the page shows the new figure" "$(ask text '#own .figure')" "1.0"

replay=$(ask last-tap)
before=$(data)
check "a replayed tap is refused" "$(raw POST /tap --body "$replay")" "403 refused"
check "a tap proven with a wrong key is refused" \
    "$(raw tap-with-key 000102030405060708090a0b0c0d0e0f000102030405060708090a0b0c0d0e0f own-hit)" \
    "403 refused"
check "the loopback feed's paths are not served" "$(raw GET /state)" "404 no such path"
check "a rebinding Host is refused" \
    "$(raw POST /hello "Host:attacker.example:$port" --body '')" "403 not this remote's address"
check "KeelData.txt is unchanged by all of them" "$(data)" "$before"

# Paired phones…, 247 pixels below the window's top with the remote on (Stop the phone remote
# above it); the phone's name emptied forgets it.
read -r left top < <(xwininfo -id "$face" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
xdotool mousemove $((left + 40)) $((top + 10)) click 3
sleep 0.8
xdotool mousemove $((left + 100)) $((top + 247)) click 1
dialog=$(first_window 50 0.1 --onlyvisible --name '^Brinecount paired phones$')
check "Paired phones… lists the phone" "$([ -n "$dialog" ] && echo shown)" "shown"
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
sleep 0.3
xdotool key End shift+Home Delete Return
check "forgetting the phone closes its page's connection, and it stays refused" \
    "$(ask status bad Refused | grep -c 'Refused')" 1
check_soon "and the settings keep no phone" 0 grep -c '^phones=' "$settings_file"
before=$(data)
check "its key no longer records" "$(ask tap own-hit)" "Not sent: there is no connection."
check "and nothing is recorded" "$(data)" "$before"
ask quit >/dev/null || true
stop_app
rm -f "$settings_file"
exit $failures
