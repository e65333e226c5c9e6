#!/usr/bin/env bash
# The Windows window's tray icon under Wine, with Openbox and Debian's XEmbed tray (trayer),
# in which Wine docks the icons of the notification area: no icon with nothing set; one by
# itself while locked, whose menu unlocks; a click on it raises the tally and leaves the
# keyboard with the game; one always once turned on.
#   usage: windows_tray_test.sh EXE SAMPLE_DIR HELPER_DIR WINEPREFIX
exe=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh" "$2"
source "$(dirname "$0")/game-session.sh" "$3"
source "$(dirname "$0")/wine-session.sh" "$exe" "$4"
settings_file=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming)/Brinecount/brinecount.ini
rm -f "$settings_file"
mkdir -p "$(dirname "$settings_file")"

trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 \
    --SetDockType true >/dev/null 2>&1 &
tray_pid=$!
trap 'kill "$tray_pid" 2>/dev/null || true; cleanup' EXIT
tray=$(first_window 50 0.1 --classname '^panel$')
[ -n "$tray" ] || { echo "no tray"; exit 1; }
# The icons docked in the tray's panel: Wine's windows in it.
icons() {
    xwininfo -tree -id "$tray" 2>/dev/null | grep -c '"explorer.exe"' || true
}
icon() { xwininfo -tree -id "$tray" | awk '/"explorer.exe"/ { print $1; exit }'; }
send() { (cd "$work" && "${program[@]}" --send "$1"); }

printf '[hotkeys]\r\nunlock=Ctrl+Alt+U\r\n' >"$settings_file"
activate_game
start_in "$work" "${program[@]}"
face=$(main_window)
sleep 0.5
check "nothing set: no icon in the tray" "$(icons)" 0
send lock || check "--send lock exits 0" "failed" "0"
check_soon "locked: the icon is in the tray" 1 icons
style() {  # the window's extended style has WS_EX_TRANSPARENT: yes or no
    local bits
    bits=$(/usr/lib/wine/wine64 "$(dirname "$exe")/tests/window-style.exe" 2>/dev/null | tr -d '\r')
    [ -n "$bits" ] && (( (16#$bits & 0x20) == 0x20 )) && echo yes || echo no
}
check "and the tally lets the mouse through" "$(style)" yes
locked_setting() { grep -o '^locked=[a-z]*' "$settings_file" | tr -d '\r'; }
check "and the settings keep the lock" "$(locked_setting)" "locked=true"
# The icon's menu, as an X window: its geometry WxH+X+Y, the tallest of the program's.
menu_geometry() {
    xwininfo -root -tree | awk '/"brinecount.exe"/ { split($0, f, ")  "); split(f[2], g, " ");
        split(g[1], d, /[x+]/); if (d[2] > h) { h = d[2]; best = g[1] } } END { print best }'
}
xdotool mousemove --window "$(icon)" 8 8 click 3
sleep 0.8
# The keyboard stays with the game under Wine, so the entry is clicked: Unlock is the fourth
# from the menu's end, each entry 16 pixels high.
IFS='x+' read -r mw mh mx my <<<"$(menu_geometry)"
xdotool mousemove $((mx + 30)) $((my + mh - 3 - 16 * 3 - 8)) click 1
check_soon "Unlock in the icon's menu unlocks" no style
# A window that crashed has no style either: it must live and have written the unlock.
check "the window lives" "$(kill -0 "$app_pid" 2>/dev/null && echo alive)" "alive"
check "and the settings say it is unlocked" "$(locked_setting)" "locked=false"
check_soon "and the icon goes with the lock" 0 icons
stop_app

# --- Turned on: in plain sight too; a click raises the tally, the game keeps the keyboard --------
printf '[window]\r\ntray=true\r\nstayOnTop=false\r\n' >"$settings_file"
start_in "$work" "${program[@]}"
face=$(main_window)
check_soon "turned on, the icon is there in plain sight" 1 icons
xdotool windowmove "$game" 0 0 windowsize "$game" 500 300
activate_game
xdotool windowraise "$game"
check_soon "the game is raised over the tally" game on_top
xdotool mousemove --window "$(icon)" 8 8 click 1
check_soon "a click on the icon raises the tally" tally on_top
check "and the game keeps the keyboard" "$(active_window)" "$game"
stop_app
rm -f "$settings_file"
exit $failures
