#!/usr/bin/env bash
# The phone remote from outside, on networks of the test's own (netns-session.sh): the tally runs
# in one namespace, the phone (Debian's headless chromium, phone-sized, phone_probe.py) in the
# other. Off by default nothing listens; --pair turns it on at the private address alone and its
# address pairs the phone, whose taps record in KeelData.txt; the same address does not pair
# twice; what a hostile client on the network sends is refused and changes nothing; the window's
# own code decodes to a pairing address; forgetting a phone and stopping the remote close its
# connection.
#   usage: remote_test.sh PROGRAM SAMPLE_DIR
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
if [ "$(id -u)" != 0 ]; then
    echo "skipped: the test's own networks need root"
    exit 77
fi
source "$here/xvfb-session.sh" "$2"
source "$here/netns-session.sh"
trap 'netns_cleanup; cleanup' EXIT
port=48621
ini="$XDG_CONFIG_HOME/brinecount/brinecount.ini"
mkdir -p "$(dirname "$ini")"
export BRINECOUNT_FACE_DUMP="$work/face.txt"
data() { md5sum <"$work/KeelData.txt"; }
own_damage() { grep -a -A1 '^==HomeDmg==' "$work/KeelData.txt" | tail -n 1 | tr -d '\r'; }
listening() { in_tally ss -Hltn | awk '{ print $4 }' | sort | tr '\n' ' '; }
raw() { in_phone /usr/bin/python3 "$here/remote_client.py" "$tally_address" "$port" "$@"; }
# The menu's entry so many from its end.
menu_entry() {
    xdotool mousemove --window "$face" 40 10 click 3
    sleep 0.5
    local ups=()
    for _ in $(seq "$1"); do ups+=(Up); done
    xdotool key "${ups[@]}" Return
    sleep 0.8
}
# A phone: the probe in the phone's namespace, fed and read through two pipes.
start_phone() {  # name, its profile
    mkfifo "$work/$1.in" "$work/$1.out"
    in_phone /usr/bin/python3 "$here/phone_probe.py" "$2" "$tally_address" <"$work/$1.in" >"$work/$1.out" \
        2>>"$work/phone.log" &
    local to from
    exec {to}>"$work/$1.in" {from}<"$work/$1.out"
    eval "$1_to=$to $1_from=$from"
}
ask() {  # phone, command...
    local phone=$1 to from line
    shift
    eval "to=\$${phone}_to from=\$${phone}_from"
    echo "$*" >&"$to"
    read -r -t 40 line <&"$from" || line="(no answer: $(tail -n 3 "$work/phone.log" | tr '\n' ' '))"
    echo "$line"
}

start_in "$work" ip netns exec "$tally_ns" "$program"
face=$(main_window)

# --- Off by default -----------------------------------------------------------------------------
check "off by default: nothing listens" "$(listening)" ""

# --- --pair turns it on at the private address only ---------------------------------------------
pairing=$(cd "$work" && in_tally "$program" --pair)
address=$(head -n 1 <<<"$pairing")
check "--pair prints a pairing address" \
    "$(grep -cE "^http://$tally_address:$port/#t=[0-9a-f]{32}\$" <<<"$address")" 1
check "and its code, in half blocks" "$(( $(grep -c $'\u2580\|\u2584' <<<"$pairing") > 10 ))" 1
check "on, it listens on the private address alone" "$(listening)" "$tally_address:$port "
check "and the settings keep it on" "$(grep -c '^on=true' "$ini")" 1

# --- The phone pairs, shows both vessels, and its taps record -----------------------------------
start_phone PHONE "$work/phone-one"
ask PHONE open "$address" >/dev/null
check "the phone pairs and connects" "$(ask PHONE status good)" "Connected"
check_soon "the window says a phone paired" "open" box_state
dismiss_box
check "the page shows the own vessel" "$(ask PHONE text '#own .name')" "Sloop"
check "and the enemy's" "$(ask PHONE text '#enemy .name')" "Sloop"
check "the pairing ticket leaves the address bar" "$(ask PHONE eval location.hash)" '""'
check "the settings keep the phone, by its key" \
    "$(grep -cE '^phones="?[0-9a-f]{16},[0-9a-f]{64},' "$ini")" 1
before=$(own_damage)
check "a tap on own-hit is answered" "$(ask PHONE tap own-hit)" "-"
check_soon "and recorded in KeelData.txt" "$((before + 2000000))" own_damage
check_soon "and the tally's face shows it" 1 grep -c '^Label1 1\.0$' "$work/face.txt"
check "the page shows the new figure" "$(ask PHONE text '#own .figure')" "1.0"
# With BRINECOUNT_PICTURES set, the README's picture of the page is made from this run.
if [ -n "${BRINECOUNT_PICTURES:-}" ]; then
    ask PHONE screenshot "$BRINECOUNT_PICTURES/phone-page.png" >/dev/null
fi
check "in landscape too" "$(ask PHONE rotate)" "rotated"
check "the buttons: the own ship's on the left, the enemy's on the right, both ships' below" \
    "$(ask PHONE eval "[...document.querySelectorAll('#pad > div')].map(c => [...c.children].map(b => b.id).join(' ')).join(' | ')")" \
    '"own-hit own-rock undo-own | enemy-hit enemy-rock undo-enemy | score ram reset"'

# --- The same address does not pair twice ------------------------------------------------------
start_phone SECOND "$work/phone-two"
ask SECOND open "$address" >/dev/null
check "the same address a second time does not pair" \
    "$(ask SECOND status bad | grep -c 'Not paired')" 1

# --- Refused, and nothing changed ---------------------------------------------------------------
replay=$(ask PHONE last-tap)
before=$(data)
check "a replayed tap is refused" "$(raw POST /tap --body "$replay")" "403 refused"
check "a tap with no proof is refused" \
    "$(raw POST /tap --body 'nonce=00&counter=9&action=own-hit')" "403 refused"
check "a tap proven with a wrong key is refused" \
    "$(raw tap-with-key 000102030405060708090a0b0c0d0e0f000102030405060708090a0b0c0d0e0f own-hit)" \
    "403 refused"
check "the loopback feed's paths are not served" "$(raw GET /state)" "404 no such path"
check "nor its actions" "$(raw POST /action/own-hit)" "404 no such path"
check "nor its secret taken" \
    "$(raw POST /tap 'Authorization:Bearer 00000000000000000000000000000000' --body "$replay")" \
    "403 no secret is taken here"
check "another site's page is refused" \
    "$(raw POST /hello 'Origin:http://attacker.example' --body '')" "403 another site"
check "a rebinding Host is refused" \
    "$(raw POST /hello "Host:attacker.example:$port" --body '')" "403 not this remote's address"
check "KeelData.txt is unchanged by all of them" "$(data)" "$before"
check "and the window runs on" "$(app_alive)" "alive"

# --- A tap the tally refuses is shown with its reason --------------------------------------------
mkdir "$work/KeelMsg.txt"  # the score cannot be written
check "a score the tally cannot write is shown refused, with the reason" \
    "$(ask PHONE tap score)" "Refused: error: Cannot create file $work/KeelMsg.txt (not a regular file)."
check_soon "while its error box is open" "open" box_state
check "a tap is refused with the reason" "$(ask PHONE tap own-hit)" \
    "Refused: error: an error box is open in Brinecount: close it first"
dismiss_box
rmdir "$work/KeelMsg.txt"
check "the score's line goes to the page, to copy" \
    "$(ask PHONE tap score) $(ask PHONE eval "document.getElementById('report').textContent.length > 0")" \
    "- true"

# --- A battle played from the phone ---------------------------------------------------------------
for action in enemy-hit own-rock ram undo-enemy enemy-rock; do
    check "the phone's $action is answered" "$(ask PHONE tap "$action")" "-"
done
enemy_figure() { grep '^Label2 ' "$work/face.txt" | cut -d' ' -f2; }
check_soon "the page's enemy figure is the tally's" "$(enemy_figure)" ask PHONE text '#enemy .figure'
check "and shows them" "$([ "$(enemy_figure)" != 0.0 ] && echo changed)" "changed"
check "reset from the phone is answered" "$(ask PHONE tap reset)" "-"
check_soon "and clears the own damage in KeelData.txt" "0" own_damage
check_soon "the page shows the reset" "0.0" ask PHONE text '#own .figure'

# --- The window's code pairs the second phone ---------------------------------------------------
menu_entry 10  # Phone remote…, above Stop the phone remote and Paired phones…
dialog=$(first_window 30 0.2 --onlyvisible --name '^Brinecount phone remote$')
check "Phone remote… shows the pairing dialog" "$([ -n "$dialog" ] && echo shown)" "shown"
import -window root "$work/screen.png"
code=$(zbarimg -q --raw "$work/screen.png" 2>/dev/null | head -n 1)
check "its code decodes to a new pairing address" \
    "$(grep -cE "^http://$tally_address:$port/#t=[0-9a-f]{32}\$" <<<"$code")" 1
check "not the one --pair gave" "$([ "$code" != "$address" ] && echo new)" "new"
xdotool windowfocus --sync "$dialog" key Escape 2>/dev/null || true
sleep 0.5
ask SECOND open "$code" >/dev/null
check "the second phone pairs with it" "$(ask SECOND status good)" "Connected"
dismiss_box

# --- The code page draws a pairing address's code in a browser ------------------------------------
pairing=$(cd "$work" && in_tally "$program" --pair | head -n 1)
start_phone VIEWER "$work/viewer"
ask VIEWER open "http://$tally_address:$port/code#t=${pairing##*#t=}" >/dev/null
check "the code page draws the code" "$(ask VIEWER until "document.body.dataset.drawn")" '"yes"'
check "and drops the ticket from its address" "$(ask VIEWER eval location.hash)" '""'
ask VIEWER screenshot "$work/code.png" >/dev/null
check "its code decodes to the pairing address" \
    "$(zbarimg -q --raw "$work/code.png" 2>/dev/null | head -n 1)" "$pairing"
ask VIEWER quit >/dev/null || true

# --- Forget, then stop ---------------------------------------------------------------------------
menu_entry 8  # Paired phones…
phones=$(first_window 30 0.2 --onlyvisible --name '^Brinecount paired phones$')
check "Paired phones… lists the phones" "$([ -n "$phones" ] && echo shown)" "shown"
xdotool windowfocus --sync "$phones" key alt+f 2>/dev/null || true
sleep 1
check "forgetting the first phone closes its connection, and it stays refused" \
    "$(ask PHONE status bad Refused | grep -c 'Refused')" 1
check "the settings keep one phone" "$(grep -cE '^phones="?[0-9a-f]{16},[^;]*$' "$ini")" 1
before=$(data)
check "its key no longer opens a connection" "$(ask PHONE tap own-hit)" "Not sent: there is no connection."
check "and nothing is recorded" "$(data)" "$before"
menu_entry 9  # Stop the phone remote
check "stopping closes the second phone's connection" \
    "$(ask SECOND status bad 'Connection lost' | grep -c 'Connection lost')" 1
check "and the listener" "$(listening)" ""
check "and the settings keep it off" "$(grep -c '^on=false' "$ini")" 1
ask PHONE quit >/dev/null || true
stop_app

# --- A pairing address older than 5 minutes does not pair (the tally on a clock of the test's) ---
echo "+0" >"$work/clock"
# A build under AddressSanitizer wants its runtime first; libfaketime goes before it here.
start_in "$work" ip netns exec "$tally_ns" env \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1 \
    FAKETIME_TIMESTAMP_FILE="$work/clock" FAKETIME_NO_CACHE=1 "$program"
face=$(main_window)
address=$(cd "$work" && in_tally "$program" --pair | head -n 1)
echo "+301" >"$work/clock"
sleep 0.5
ask SECOND quit >/dev/null || true
start_phone THIRD "$work/phone-three"
ask THIRD open "$address" >/dev/null
check "a pairing address past its 5 minutes does not pair" \
    "$(ask THIRD status bad 'Not paired' | grep -c 'Not paired')" 1
ask THIRD quit >/dev/null || true
stop_app
exit $failures
