#!/usr/bin/env bash
# The keyboard stays with the game: under a real window manager (Openbox) with a stand-in for
# the game active, clicks on Brinecount leave the keyboard there; hotkeys and --send run
# exactly what the clicks run. Judged by the active window, the typed text, the files and the
# window's pixels.
#   usage: keyboard_test.sh PROGRAM SAMPLE_DIR HELPER_DIR
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh" "$2"

source "$(dirname "$0")/game-session.sh" "$3"

# --- 1. Clicks on every control leave the game active and the keyboard with it -------------
start_app "$program"
activate_game
while read -r control how x y; do
    case $how in
        click) click_at "$x" "$y" ;;
        double) xdotool mousemove --window "$(main_window)" "$x" "$y" click --repeat 2 --delay 80 1 ;;
        list) choose_in_list "$x" "$y" ;;
    esac
    sleep 0.3
    check "after a click on $control the game is still active" "$(active_window)" "$game"
done <<'CONTROLS'
own-hit click 77 42
enemy-hit click 135 42
own-rock click 77 57
enemy-rock click 135 57
ram click 106 52
undo-own click 96 66
undo-enemy click 117 66
score click 106 37
rumble-board click 137 7
sword-fight-board click 76 7
reset click 106 80
enemy-figure double 190 58
own-list list 40 3
enemy-list list 168 1
CONTROLS
before_typing=$(md5sum <"$work/KeelData.txt")
check "text typed after the clicks reaches the game" "$(typed_into_game "abc gg")" "abc gg"
check "the typing changed nothing in the data file" "$(md5sum <"$work/KeelData.txt")" "$before_typing"
check "the vessel typed at is not chosen" "$(data_value "==HomeVessel==")" "War Brig"
stop_app

# --- 2. Hotkeys and --send give the same files and pixels as the clicks ---------------------
# action, its button's place, its hotkey
actions=$(cat <<'ACTIONS'
own-hit 77 42 ctrl+alt+1
own-hit 77 42 ctrl+alt+1
enemy-hit 135 42 ctrl+alt+2
own-rock 77 57 ctrl+alt+3
enemy-rock 135 57 ctrl+alt+4
ram 106 52 ctrl+alt+5
rumble 137 7 ctrl+alt+9
undo-own 96 66 ctrl+alt+6
score 106 37 ctrl+alt+8
undo-enemy 117 66 ctrl+alt+7
sword-fight 76 7 ctrl+alt+0
reread 190 58 ctrl+alt+r
score 106 37 ctrl+alt+8
reset 106 80 ctrl+alt+x
score 106 37 ctrl+alt+8
ACTIONS
)
mkdir -p "$XDG_CONFIG_HOME/brinecount"
{
    echo "[hotkeys]"
    echo "$actions" | awk '{ split($4, k, "+"); printf "%s=Ctrl+Alt+%s\n", $1, toupper(k[3]) }' | sort -u
} >"$XDG_CONFIG_HOME/brinecount/brinecount.ini"

fingerprint() {  # folder: the data file, the message file and the window's pixels
    printf '%s %s %s\n' "$(md5sum <"$1/KeelData.txt" | cut -c1-8)" \
        "$(cat "$1/KeelMsg.txt" 2>/dev/null | md5sum | cut -c1-8)" \
        "$(import -window "$(main_window)" rgb:- | md5sum | cut -c1-8)"
}

# The fingerprint once it holds still, for at most 5 s: a slower build may still be painting.
settled_fingerprint() {  # folder
    local last="" now
    for _ in $(seq 16); do
        sleep 0.3
        now=$(fingerprint "$1")
        [ "$now" == "$last" ] && break
        last=$now
    done
    echo "$now"
}

play() {  # mode: click, hotkey or send
    local mode=$1 folder="$work/$1"
    mkdir -p "$folder"
    cp -r "$2"/. "$folder"/
    # The session also offers Wayland: the window still runs on X.
    start_in "$folder" env WAYLAND_DISPLAY=wayland-test "$program"
    activate_game
    local step=0 action x y key
    while read -r action x y key; do
        step=$((step + 1))
        # Another program edits the data file just before the re-read.
        [ "$action" == reread ] && sed -i 's/^2000000\r$/7000000\r/' "$folder/KeelData.txt"
        case $mode in
            click)
                if [ "$action" == reread ]; then
                    xdotool mousemove --window "$(main_window)" "$x" "$y" click --repeat 2 --delay 80 1
                else
                    click_at "$x" "$y"
                fi
                xdotool mousemove 600 390 ;;
            hotkey) xdotool key "$key" ;;
            send) (cd "$folder" && "$program" --send "$action") ||
                check "--send $action exits 0" "failed" "0" ;;
        esac
        echo "$step $action $(settled_fingerprint "$folder")" >>"$work/$mode.log"
    done <<<"$actions"
    check "$mode: the game kept the keyboard" "$(active_window)" "$game"
    stop_app
}

for mode in click hotkey send; do
    play "$mode" "$2"
done
check "the clicks played a fight" "$(tail -n 1 "$work/click/KeelMsg.txt" | tr -d '\r\n')" \
    "/vessel < Us > 0.0 : 0.0 < Them >"
for mode in hotkey send; do
    if diff "$work/click.log" "$work/$mode.log" >"$work/diff" 2>&1; then
        check "$mode gives the click's files and pixels at each step" same same
    else
        check "$mode gives the click's files and pixels at each step" "$(cat "$work/diff")" same
    fi
done

# A held hotkey counts once, when it comes up: the presses a held key repeats (sent here as
# the server sends them) are the same press.
mkdir -p "$work/held-key"
cp -r "$2"/. "$work/held-key"/
start_in "$work/held-key" "$program"
activate_game
for _ in 1 2 3; do
    xdotool keydown --delay 100 ctrl+alt+1
done
check "a held hotkey records nothing yet" "$(data_value_of "$work/held-key" "==HDRepair==")" ""
xdotool keyup ctrl+alt+1
check_soon "and counts once when it comes up" ":HMHT:" data_value_of "$work/held-key" "==HDRepair=="
stop_app

# --- 3. A hotkey that another program holds is reported, naming key and action ---------------
"$helpers/hold-key" 1 12 >"$work/held" &
holder=$!
wait_for held "$work/held"
start_in "$work/click" "$program"
check_soon "the taken key is reported" "open" box_state
check "the report names the key and the action" \
    "$(grep -c 'The hotkey Ctrl+Alt+1 for own-hit (a cannon ball hit on your own ship) is held by another program' "$work/.app.log")" 1
check "the note holds nothing back: the window answers --send while it is open" \
    "$(cd "$work/click" && timeout 5 "$program" --send reread 2>&1; echo "exit $?")" "exit 0"
dismiss_box
kill "$holder"

# --- 4. One window per folder; the route is private and refuses garbage -----------------------
# A second start brings the window that runs to the front (tray_test.sh sees it come above the
# game) and ends quietly.
activate_game
code=0
(cd "$work/click" && timeout 15 "$program") >"$work/second.out" 2>&1 </dev/null || code=$?
check "a second start in the folder ends quietly" "exit $code: $(cat "$work/second.out")" "exit 0: "
check "showing no box" "$(box_state)" "closed"
check "and no second window" "$(xdotool search --onlyvisible --name '^Brinecount$' | wc -l)" 1
check "the game keeps the keyboard" "$(active_window)" "$game"
route="$XDG_RUNTIME_DIR/brinecount"
check "the route's folder is the user's alone" "$(stat -c '%a %U' "$route")" "700 $(id -un)"
socket=$(ls -t "$route"/*.sock | head -n 1)  # the open window's; stopped ones leave theirs
check "the socket is the user's alone" "$(stat -c '%a %U' "$socket" | cut -c2-)" "00 $(id -un)"
raw() {  # bytes to send: prints the reply
    python3 -c 'import socket, sys
s = socket.socket(socket.AF_UNIX); s.settimeout(5); s.connect(sys.argv[1])
s.sendall(sys.argv[2].encode("latin-1")); print(s.recv(200).decode("latin-1").strip())' "$socket" "$1" 2>&1 | tail -n 1
}
data_before=$(md5sum <"$work/click/KeelData.txt")
check "garbage is refused" "$(raw $'\x01\x02own-hit\n')" "error: not an action name"
check "an oversized request is refused" "$(raw "$(head -c 100000 /dev/zero | tr '\0' a)")" "error: request too long"
check "an unknown action is refused" "$(cd "$work/click" && "$program" --send sink 2>&1; echo "exit $?")" \
    "brinecount: unknown action 'sink'; brinecount --help lists them
exit 2"
check "refused requests change nothing" "$(md5sum <"$work/click/KeelData.txt")" "$data_before"
check "the window still answers" "$(cd "$work/click" && "$program" --send own-hit; echo "exit $?")" "exit 0"
check_soon "and records the hit" ":HMHT:" data_value_of "$work/click" "==HDRepair=="
kill -STOP "$app_pid"
sent_at=$(date +%s)
check "--send to a window that stopped answering ends with why" \
    "$(cd "$work/click" && timeout 30 "$program" --send reread 2>&1; echo "exit $?")" \
    "brinecount: the Brinecount window did not answer (it may be stopped or hung); the action may not have run
exit 1"
# Not before the limit either: a client that gave up early would drop a slow action's reply.
waited=$(($(date +%s) - sent_at))
check "after the reply limit, not before" "$([ "$waited" -ge 9 ] && [ "$waited" -le 12 ] && echo within || echo "$waited s")" within
kill -CONT "$app_pid"
check "the window answers again once it goes on" \
    "$(cd "$work/click" && "$program" --send reread; echo "exit $?")" "exit 0"
if [ "$(id -u)" -eq 0 ]; then
    check "another user cannot connect" "$(setpriv --reuid=nobody --regid=nogroup --clear-groups \
        /usr/bin/python3 -c 'import socket, sys
s = socket.socket(socket.AF_UNIX)
try:
    s.connect(sys.argv[1]); print("connected")
except OSError as e:
    print(type(e).__name__)' "$socket")" "PermissionError"
else
    echo "skipped: not root, so the check as another user does not run"
    skipped=yes
fi
stop_app
check "--send with no window open says so" "$(cd "$work/click" && "$program" --send ram 2>&1; echo "exit $?")" \
    "brinecount: Brinecount is not running: there is no window to send to
exit 1"
mkdir -p "$work/empty"
start_in "$work/empty" "$program"
check_soon "a start without Config.txt shows the error box" "open" box_state
check "--send to a window busy behind an error box is refused at once" \
    "$(cd "$work/empty" && timeout 5 "$program" --send own-hit 2>&1; echo "exit $?")" \
    "brinecount: an error box is open in Brinecount: close it first
exit 1"
dismiss_box
stop_app

# --- 5. The window comes back where the player left it -------------------------------------
position() {
    xwininfo -id "$(main_window)" | awk '/Absolute upper-left/ { printf "%s ", $4 } END { print "" }'
}
start_in "$work/click" "$program"
opened_at=$(position)
xdotool windowmove "$(xdotool search --onlyvisible --name '^Brinecount$' | head -n 1)" 250 150
sleep 1.5
moved_to=$(position)
check "the window moved" "$([ "$moved_to" != "$opened_at" ] && echo moved)" "moved"
stop_app
start_in "$work/click" "$program"
check "a moved window comes back where it was" "$(position)" "$moved_to"
stop_app

# --- 6. The menu of a right click on the background sets an option through the data file -------
start_in "$work/click" "$program"
readout_before=$(import -window "$(main_window)" -crop 34x18+70+15 rgb:- | md5sum)
xdotool mousemove --window "$(main_window)" 40 10 click 3
sleep 0.5
xdotool key Down Right Down Down Down Return  # Options > Show percent
check_soon "the menu turns an option on in the data file" "+" \
    awk 'BEGIN { RS = "\r\n" } p && ++n == 4 { print; exit } $0 == "==TallyOptions==" { p = 1 }' \
    "$work/click/KeelData.txt"
check_soon "and the readout changes" "changed" bash -c \
    "[ \"\$(import -window $(main_window) -crop 34x18+70+15 rgb:- | md5sum)\" != '$readout_before' ] && echo changed"
check "the right click recorded nothing" "$(data_value_of "$work/click" "==HDRepair==")" ":HMHT:"

# --- 6b. Zoom from the menu: the ×2 face is the ×1 face with every pixel doubled -------------
xdotool windowmove "$(xdotool search --onlyvisible --name '^Brinecount$' | head -n 1)" 0 0
for _ in 1 2 3; do (cd "$work/click" && "$program" --send enemy-hit); done  # gauge blocks
xdotool mousemove 630 390
sleep 0.5
face=$(main_window)
import -window "$face" "$work/x1.png"
xdotool mousemove --window "$face" 40 10 click 3
sleep 0.5
xdotool key Down Down Down Down Down Right Down Return  # Zoom > ×2
xdotool mousemove 630 390
check_soon "zoom ×2 doubles the window" "426x178" bash -c \
    "xwininfo -id $face | awk '/Width:/ { w = \$2 } /Height:/ { h = \$2 } END { print w \"x\" h }'"
sleep 0.5
import -window "$face" "$work/x2.png"
convert "$work/x1.png" -scale 200% "$work/x1-doubled.png"
check "and shows the ×1 face pixel for pixel, gauges included" \
    "$(compare -metric AE "$work/x1-doubled.png" "$work/x2.png" null: 2>&1)" "0"
check "the zoom is kept in the settings" "$(grep -c '^zoom=2' "$XDG_CONFIG_HOME/brinecount/brinecount.ini")" "1"
stop_app

# --- 7. Without a display: one clear line, no abort ------------------------------------------
check "no display at all" "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1; echo "exit $?")" \
    "brinecount: no display: start Brinecount in a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set)
exit 1"
check "a Wayland session without X and without Qt's Wayland support" \
    "$(env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-test "$program" 2>&1; echo "exit $?")" \
    "brinecount: this Wayland session offers no X display (XWayland) and Qt's Wayland support (qt6-wayland) is not installed
exit 1"
echo "$failures failed"
[ "$failures" -eq 0 ] || exit 1
[ -z "${skipped:-}" ] || exit 77  # what could not run is told to ctest, never passed
