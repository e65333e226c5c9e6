#!/usr/bin/env bash
# The tray icon under Openbox, with Debian's StatusNotifierItem watcher and a standalone tray
# host on a session bus of their own: no icon with nothing set; one by itself while the tally
# is locked or hidden by following, whose menu is the window's with Unlock or Show Brinecount;
# a click on it shows the tally without taking the keyboard; and one always once turned on.
#   usage: tray_test.sh PROGRAM SAMPLE_DIR HELPER_DIR
if [ -z "${BRINECOUNT_OWN_BUS:-}" ]; then
    BRINECOUNT_OWN_BUS=1 dbus-run-session -- "$0" "$@" 2>&1 |
        grep -v '^dbus-daemon\|^SpiRegistry\|^Got signal\|Strut\|^[a-zA-Z]*: [0-9-]*$'
    exit "${PIPESTATUS[0]}"
fi
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/xvfb-session.sh" "$2"
source "$here/game-session.sh" "$3"
probe() { /usr/bin/python3 "$here/tray_probe.py" "$@"; }

# The tray: a watcher, and a host that registers with it.
status-notifier-watcher >/dev/null 2>&1 &
watcher_pid=$!
gtk-sni-tray-standalone >"$work/.tray.log" 2>&1 &
host_pid=$!
# Neither ends with the display: both go before the session's own clean-up waits for its jobs.
trap 'kill "$watcher_pid" "$host_pid" 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 50); do
    [ "$(gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
        -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher \
        IsStatusNotifierHostRegistered 2>/dev/null)" = "(<true>,)" ] && break
    sleep 0.1
done

ini="$XDG_CONFIG_HOME/brinecount/brinecount.ini"
mkdir -p "$(dirname "$ini")"
printf '[hotkeys]\nunlock=Ctrl+Alt+U\n[follow]\ngame=Game\n' >"$ini"
items() { probe items | grep -c . || true; }
shown() { xwininfo -id "$face" | awk '/Map State:/ { print $3 }'; }
send() { (cd "$work" && "$program" --send "$1"); }
other=$(stand_in "$work/other.txt" Other)

activate "$game"
start_app "$program"
face=$(main_window)
sleep 0.5
check "nothing set: no icon in the tray" "$(items)" 0

# --- Locked: the icon comes by itself, its menu says Unlock, and unlocks ----------------------
send lock || check "--send lock exits 0" "failed" "0"
check_soon "locked: the icon is in the tray" 1 items
menu=$(probe menu)
check "its menu is the window's, with Unlock" "$(echo "$menu" | grep -v '^  ' | tr '\n' '|')" \
    "Options|Report template...|-|Stay on top [x]|Opacity|Zoom|Hotkeys...|Keep the battle over a restart [x]|-|Battle history...|Open the working folder|Live feed…|New feed secret…|Phone remote…|Paired phones…|Sound cues|Tray icon|Dim instead of hiding|Unlock|Stop following|About Brinecount|Quit|"
check "with the submenus' entries" "$(echo "$menu" | grep -c '^  ')" 17
probe choose Unlock
check_soon "Unlock in the tray's menu unlocks" "1" \
    bash -c "grep -c '^locked=false' '$ini' || true"
xdotool mousemove --window "$face" 77 42 click 1
check_soon "and the tally takes clicks again" ":HMHT:" data_value "==HDRepair=="
check_soon "the icon goes with the lock" 0 items

# --- Hidden by following: Show Brinecount, and a click on the icon ----------------------------
activate "$other"
check_soon "beside another window following hides the tally" "IsUnMapped" shown
check_soon "and the icon comes" 1 items
check "its menu starts with Show Brinecount" "$(probe menu | head -n 2 | tr '\n' '|')" \
    "Show Brinecount|-|"
probe choose "Show Brinecount"
check_soon "Show Brinecount shows the tally" "IsViewable" shown
check "and leaves the keyboard where it was" "$(active_window)" "$other"
activate "$game"
activate "$other"
check_soon "hidden again at the next switch" "IsUnMapped" shown
probe activate
check_soon "a click on the icon shows the tally" "IsViewable" shown
check "and leaves the keyboard where it was" "$(active_window)" "$other"

# --- Locked and unlocked while hidden: the tally takes clicks when it shows again -------------
activate "$game"
activate "$other"
check_soon "hidden once more" "IsUnMapped" shown
send lock && send unlock || check "--send lock and unlock exit 0" "failed" "0"
activate "$game"
check_soon "beside the game it shows" "IsViewable" shown
sleep 0.5
xdotool mousemove --window "$face" 77 42 click 1
check_soon "and an unlock made while hidden holds: the click records" ":HMHT::HMHT:" \
    data_value "==HDRepair=="
stop_app

# --- Turned on: the icon stays with the tally in plain sight; a click raises it ------------------
printf '[window]\ntray=true\nstayOnTop=false\n' >"$ini"
start_app "$program"
face=$(main_window)
check_soon "turned on, the icon is there in plain sight" 1 items
check "its entry is checked" "$(probe menu | grep -c '^Tray icon \[x\]$')" 1
xdotool windowmove "$game" 0 0 windowsize "$game" 500 300
activate "$game"
xdotool windowraise "$game"
check_soon "the game is raised over the tally" game on_top
probe activate
check_soon "a click on the icon raises the tally" tally on_top
check "and the game keeps the keyboard" "$(active_window)" "$game"
xdotool windowraise "$game"
check_soon "the game is raised over the tally again" game on_top
code=0
(cd "$work" && timeout 15 "$program") >"$work/second.out" 2>&1 </dev/null || code=$?
check "a second start in the folder ends quietly" "exit $code: $(cat "$work/second.out")" "exit 0: "
check_soon "and brings the tally above the game" tally on_top
check "the game keeps the keyboard still" "$(active_window)" "$game"
stop_app

# --- Dimmed beside another window: a look chosen from the icon's menu keeps the fade -----------
printf '[follow]\ngame=Game\naway=dim\ndim=30\n' >"$ini"
activate "$game"
start_app "$program"
face=$(main_window)
opacity() {  # the window's _NET_WM_WINDOW_OPACITY as a percent; 100 when it has none
    local value
    # Found anew each time: a change of stay-on-top makes the window anew.
    value=$(xprop -id "$(main_window)" _NET_WM_WINDOW_OPACITY 2>/dev/null | awk -F' = ' '/=/ { print $2 }')
    [ -n "$value" ] && echo $((value * 100 / 4294967295)) || echo 100
}
activate "$other"
check_soon "dimmed beside another window: the icon comes by itself" 1 items
check_soon "faded to 30 %" 30 opacity
probe choose "Stay on top [x]"
sleep 0.5
check "the other window keeps the keyboard" "$(active_window)" "$other"
check "Stay on top chosen from the icon's menu keeps the fade" "$(opacity)" 30
check "and the stay-on-top choice is kept" "$(grep -c '^stayOnTop=false' "$ini")" 1
activate "$game"
check_soon "beside the game, the player's opacity again" 100 opacity
stop_app
exit $failures
