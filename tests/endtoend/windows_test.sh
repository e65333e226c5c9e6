#!/usr/bin/env bash
# The Windows window (brinecount.exe) under Wine on Xvfb, with Openbox and a stand-in for the
# game, driven by real X events as the Linux window is: every button, the lists, the error box,
# the data and score files, the shared click sequences, and the keyboard left with the game.
#   usage: windows_test.sh EXE SAMPLE_DIR HELPER_DIR WINEPREFIX
exe=$(realpath "$1")
# Tall enough for the whole menu to open below a window at the top of the screen.
screen=640x480x24
source "$(dirname "$0")/xvfb-session.sh" "$2"
source "$(dirname "$0")/game-session.sh" "$3"
source "$(dirname "$0")/sequences.sh"
source "$(dirname "$0")/history.sh"
source "$(dirname "$0")/wine-session.sh" "$exe" "$4"
# The player's settings and kept battles start from nothing: an earlier run's zoom or battle
# never changes a result.
rm -f "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Brinecount/brinecount.ini
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/Brinecount
rm -f "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Brinecount/battles.jsonl \
    "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Brinecount/history.html
# A page opened from the menu goes to no browser here: the test reads the file itself.
/usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d true /f >/dev/null 2>&1 || true
display_dpi() {  # dots per inch Wine's displays report from the next start on; none: 96
    if [ -n "${1:-}" ]; then
        /usr/lib/wine/wine64 reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f
    else
        /usr/lib/wine/wine64 reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f
    fi >/dev/null 2>&1 || true
}
display_dpi

score() {  # presses the score button and prints KeelMsg.txt without its CR LF
    rm -f "$work/KeelMsg.txt"
    click_at 106 37
    for _ in $(seq 50); do [ -s "$work/KeelMsg.txt" ] && break; sleep 0.1; done
    tr -d '\r\n' <"$work/KeelMsg.txt"
}

# --- 1. The window: its size, on top, and the keyboard left with the game -------------------
start_in "$work" "${program[@]}"
face=$(main_window)
check "client area" "$(xwininfo -id "$face" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')" "213x89"
check "asks to stay on top" "$(xprop -id "$face" _NET_WM_STATE | grep -c ABOVE)" "1"
check_soon "data file created" "0" data_value "==HomeDmg=="
activate_game
while read -r control x y; do
    click_at "$x" "$y"
    sleep 0.3
    check "after a click on $control the game is still active" "$(active_window)" "$game"
done <<'CONTROLS'
own-hit 77 42
enemy-hit 135 42
own-rock 77 57
enemy-rock 135 57
ram 106 52
undo-own 96 66
undo-enemy 117 66
score 106 37
rumble-board 137 7
sword-fight-board 76 7
CONTROLS
check "text typed after the clicks reaches the game" "$(typed_into_game "abc")" "abc"
check "the clicks reached the data file" "$(data_value "==HDRepair==")" ":HMHT::HMRK:"

# --- 2. Press convention: the pressed look while held, the action on release -----------------
crop() { import -window "$face" -crop "$1" +repage rgb:- | md5sum; }
xdotool mousemove 630 390
sleep 0.3
released=$(crop 17x14+127+35)
readout=$(crop 34x18+109+15)  # the enemy's figure, which the hit changes
xdotool mousemove --window "$face" 135 42 mousedown 1
sleep 0.5
check "held button shows the pressed look" "$([ "$(crop 17x14+127+35)" != "$released" ] && echo pressed)" "pressed"
check "nothing recorded while held" "$([ "$(crop 34x18+109+15)" = "$readout" ] && echo unchanged)" "unchanged"
xdotool mouseup 1
xdotool mousemove 630 390  # away, and the button's hint with it
check_soon "released button shows its picture again" "$released" crop 17x14+127+35
check "the release records the hit" "$([ "$(crop 34x18+109+15)" != "$readout" ] && echo changed)" "changed"
# A quick second click arrives as a double click: it counts as a second press.
click_at 106 80  # reset
sleep 0.3
xdotool mousemove --window "$face" 77 42 click --repeat 2 --delay 60 1
check_soon "a double click records two hits" ":HMHT::HMHT:" data_value "==HDRepair=="

# --- 3. The lists, chosen with the mouse; the keyboard stays with the game --------------------
activate_game
choose_in_win_list 40 3
check_soon "own vessel chosen" "War Brig" data_value "==HomeVessel=="
check "after choosing in a list the game is still active" "$(active_window)" "$game"
check "text typed then reaches the game" "$(typed_into_game "gg")" "gg"
check "and no vessel" "$(data_value "==HomeVessel==")" "War Brig"
choose_in_win_list 168 3
check_soon "enemy vessel chosen: its heavier balls rescale the own hits" "6000000" \
    data_value "==HomeDmg=="
check "the report is on the clipboard" "$(score)" \
    "$(timeout 5 xclip -o -selection clipboard | tr -d '\r\n')"

# --- 4. Outside edits are taken over; the error box ------------------------------------------
sed -i 's/^6000000\r$/15000000\r/' "$work/KeelData.txt"
check_soon "outside edit taken over" "/vessel < Us > 5.0 : 0.0 < Them >" score
stop_app
mkdir -p "$work/empty"
start_in "$work/empty" "${program[@]}"
check_soon "a start without Config.txt shows the error box" "open" box_state
check "--send to a window busy behind an error box is refused at once" \
    "$(cd "$work/empty" && timeout 10 "${program[@]}" --send own-hit 2>&1 | tr -d '\r'; echo "exit ${PIPESTATUS[0]}")" \
    "brinecount: an error box is open in Brinecount: close it first
exit 1"
dismiss_box
check_soon "the box closes" "closed" box_state
check "and the window stays" "$(app_alive)" "alive"
stop_app

# --- 5. The menu of a right click outside the buttons: an option, and zoom ×2 ----------------
# Entries are chosen with the mouse: a menu opens at the pointer, each submenu beside its entry.
start_in "$work" "${program[@]}"
face=$(main_window)
read -r left top < <(xwininfo -id "$face" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
open_menu() { xdotool mousemove $((left + 40)) $((top + 10)) click 3; sleep 0.8; }
options_before=$(awk 'BEGIN { RS = "\r\n" } p && ++n == 1 { print; exit } $0 == "==TallyOptions==" { p = 1 }' "$work/KeelData.txt")
open_menu
xdotool mousemove $((left + 100)) $((top + 20)); sleep 0.8  # Options
xdotool mousemove $((left + 240)) $((top + 20)) click 1       # its first option
check_soon "the menu toggles an option in the data file" \
    "$([ "$options_before" = "+" ] && echo - || echo +)" \
    awk 'BEGIN { RS = "\r\n" } p && ++n == 1 { print; exit } $0 == "==TallyOptions==" { p = 1 }' "$work/KeelData.txt"
xdotool mousemove 630 390
sleep 0.5
import -window "$face" -crop 213x66+0+0 +repage "$work/win-x1.png"
open_menu
xdotool mousemove $((left + 100)) $((top + 94)); sleep 0.8  # Zoom
xdotool mousemove $((left + 228)) $((top + 111)) click 1      # ×2
xdotool mousemove 630 390
check_soon "zoom ×2 doubles the window" "426x178" bash -c \
    "xwininfo -id $face | awk '/Width:/ { w = \$2 } /Height:/ { h = \$2 } END { print w \"x\" h }'"
sleep 0.5
import -window "$face" -crop 426x132+0+0 +repage "$work/win-x2.png"
convert "$work/win-x1.png" -scale 200% "$work/win-x1-doubled.png"
check "and shows the ×1 face pixel for pixel above the lists" \
    "$(compare -metric AE "$work/win-x1-doubled.png" "$work/win-x2.png" null: 2>&1)" "0"
check "the zoom is kept in %APPDATA%" \
    "$(grep -c '^zoom=2' "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Brinecount/brinecount.ini)" "1"
log_before=$(data_value "==HDRepair==")
click_at 154 84  # the own-hit button, at ×2
check_soon "a click at ×2 reaches its button" "$log_before:HMHT:" data_value "==HDRepair=="
stop_app
rm -f "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Brinecount/brinecount.ini
# A display at 150 % is taken as ×2, whole: the same face as zoom ×2, never stretched by 1.5.
display_dpi 144
start_in "$work" "${program[@]}"
face=$(main_window)
check "a display at 150 % shows the window at ×2" \
    "$(xwininfo -id "$face" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')" "426x178"
xdotool mousemove 630 390
sleep 0.5
import -window "$face" -crop 426x132+0+0 +repage "$work/win-dpi.png"
stop_app
display_dpi
start_in "$work" "${program[@]}"  # the same battle, at 100 %
face=$(main_window)
xdotool mousemove 630 390
sleep 0.5
import -window "$face" -crop 213x66+0+0 +repage "$work/win-x1.png"
stop_app
convert "$work/win-x1.png" -scale 200% "$work/win-x1-doubled.png"
check "and the face at 100 % pixel for pixel, doubled, above the lists" \
    "$(compare -metric AE "$work/win-x1-doubled.png" "$work/win-dpi.png" null: 2>&1)" "0"

# --- 6. The menu's dialogs, opacity, and the window's place kept ------------------------------
settings_file=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming)/Brinecount/brinecount.ini
start_in "$work" "${program[@]}"
face=$(main_window)
read -r left top < <(xwininfo -id "$face" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
open_dialog() {  # menu entry's height below the window's top, dialog title: sets $dialog
    open_menu
    xdotool mousemove $((left + 100)) $((top + $1)) click 1
    dialog=$(first_window 50 0.1 --onlyvisible --name "^$2\$")
    # Openbox under Wine does not hand a new dialog the keyboard; Windows does, after the click.
    xdotool windowactivate --sync "$dialog" 2>/dev/null
    sleep 0.3
}
open_dialog 37 "Brinecount report template"
xdotool type --delay 30 "Us [HomeCB-Dmg] them [EnemyCB-Dmg]"
xdotool key Return
check_soon "the template dialog writes the template into the data file" \
    "Us [HomeCB-Dmg] them [EnemyCB-Dmg]" data_value "==Message=="
open_dialog 110 "Brinecount hotkeys"
xdotool key ctrl+alt+1 Return  # pressed in the first field, own-hit's
check_soon "the hotkey dialog keeps the key pressed in it" "1" grep -c $'^own-hit=Ctrl+Alt+1\r\\?$' "$settings_file"
xdotool windowmove "$face" 300 40  # high enough for the whole menu to open below the pointer
check_soon "a moved window's place is kept" "1" grep -c '^position=@Point(' "$settings_file"
read -r kept_x kept_y < <(sed -n 's/^position=@Point(\([0-9-]*\) \([0-9-]*\)).*/\1 \2/p' "$settings_file")
stop_app
start_in "$work" "${program[@]}"
face=$(main_window)
read -r left top < <(xwininfo -id "$face" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
check "and the next start opens there" "$left $top" "$kept_x $kept_y"
# Wine draws the frame of a translucent window itself: opacity comes last.
open_menu
xdotool mousemove $((left + 100)) $((top + 78)); sleep 0.8  # Opacity
xdotool mousemove $((left + 228)) $((top + 110)) click 1      # 70 %
check_soon "opacity 70 % is kept" "1" grep -c $'^opacity=70\r\\?$' "$settings_file"
check "and makes the window translucent" \
    "$(xprop -id "$(xdotool search --onlyvisible --name '^Brinecount$' | head -n 1)" _NET_WM_WINDOW_OPACITY 2>/dev/null | grep -c '= 2998055602')" "1"
stop_app
rm -f "$settings_file"

# --- 7. --send, and one window per folder ----------------------------------------------------
start_in "$work" "${program[@]}"
log_before=$(data_value "==HDRepair==")
check "--send runs the action and says so" \
    "$(cd "$work" && "${program[@]}" --send own-hit 2>&1; echo "exit $?")" "exit 0"
check_soon "and the hit is recorded" "$log_before:HMHT:" data_value "==HDRepair=="
rename_damage "$work/KeelData.txt" 0
sleep 1.5
empty_gauge=$(home_gauge)
rename_damage "$work/KeelData.txt" 12000000
check "--send reread right after a rename exits 0" \
    "$(cd "$work" && "${program[@]}" --send reread 2>&1; echo "exit $?")" "exit 0"
check "once the window shows the file's figures" \
    "$([ "$(home_gauge)" != "$empty_gauge" ] && echo shown)" "shown"
check "--send of an unknown action" \
    "$(cd "$work" && "${program[@]}" --send sink 2>&1 | tr -d '\r'; echo "exit ${PIPESTATUS[0]}")" \
    "brinecount: unknown action 'sink'; brinecount --help lists them
exit 2"
mkdir -p "$work/elsewhere"
log_before=$(data_value "==HDRepair==")
check "--send from a folder without a window reaches the only one open" \
    "$(cd "$work/elsewhere" && "${program[@]}" --send own-hit 2>&1; echo "exit $?")" "exit 0"
check_soon "and the hit is recorded there" "$log_before:HMHT:" data_value "==HDRepair=="
kill -STOP "$app_pid"
sent_at=$(date +%s)
check "--send to a window that stopped answering ends with why" \
    "$(cd "$work" && timeout 40 "${program[@]}" --send reread 2>&1 | tr -d '\r'; echo "exit ${PIPESTATUS[0]}")" \
    "brinecount: the Brinecount window did not answer (it may be stopped or hung); the action may not have run
exit 1"
# Not before the limit either: a client that gave up early would drop a slow action's reply.
waited=$(($(date +%s) - sent_at))
check "after the reply limit, not before" "$([ "$waited" -ge 9 ] && [ "$waited" -le 14 ] && echo within || echo "$waited s")" within
kill -CONT "$app_pid"
check "the window answers again once it goes on" \
    "$(cd "$work" && "${program[@]}" --send reread 2>&1; echo "exit $?")" "exit 0"
# A second start brings the window that runs to the front and ends quietly: no box waits.
check "a second start in the folder ends quietly" \
    "$(cd "$work" && timeout 20 "${program[@]}" 2>&1 | tr -d '\r'; echo "exit ${PIPESTATUS[0]}")" "exit 0"
check "showing no box" "$(box_state)" "closed"
check "the first window stays" "$(app_alive)" "alive"
stop_app
check "--send with no window open says so" \
    "$(cd "$work" && "${program[@]}" --send ram 2>&1 | tr -d '\r'; echo "exit ${PIPESTATUS[0]}")" \
    "brinecount: Brinecount is not running: there is no window to send to
exit 1"

# --- 8. The same clicks give the same files as the Linux window -------------------------------
play_sequences "${program[@]}"

# --- 8b. The battle history: the fight the Linux window plays gives the same line ------------
roaming=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming)/Brinecount
rm -f "$roaming/battles.jsonl"  # the battles the sections before ended
play_history_fight "${program[@]}"
check_soon "the reset ended the battle and added it" "1" bash -c "wc -l <'$roaming/battles.jsonl'"
check_history_fight "$roaming/battles.jsonl" "the Windows window"
face=$(main_window)
read -r left top < <(xwininfo -id "$face" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
xdotool mousemove $((left + 40)) $((top + 10)) click 3
sleep 0.8
xdotool mousemove $((left + 100)) $((top + 150)) click 1  # Battle history...
check_soon "the menu's Battle history writes the page" "1" \
    bash -c "grep -c '<tr class=\"battle\">' '$roaming/history.html' 2>/dev/null"
stop_app

# --- 9. Hotkeys while another program has the keyboard ---------------------------------------
# Wine hands a key to RegisterHotKey only while one of its own windows has the keyboard, so a
# Wine program (Notepad) stands in for the game here.
mkdir -p "$(dirname "$settings_file")"
bind_keys() {  # INI lines of the [hotkeys] section
    { printf '[hotkeys]\r\n'; printf '%s\r\n' "$@"; } >"$settings_file"
}
bind_keys own-hit=Ctrl+Alt+1 enemy-hit=Ctrl+Alt+2 own-rock=Ctrl+Alt+3 enemy-rock=Ctrl+Alt+4 \
    ram=Ctrl+Alt+5 undo-own=Ctrl+Alt+6 undo-enemy=Ctrl+Alt+7 reset=Ctrl+Alt+8 score=Ctrl+Alt+9 \
    sword-fight=Ctrl+Alt+S rumble=Shift+F11 reread=F9
hotkey_of() {  # action: the key as xdotool names it
    case $1 in
        own-hit) echo ctrl+alt+1 ;; enemy-hit) echo ctrl+alt+2 ;; own-rock) echo ctrl+alt+3 ;;
        enemy-rock) echo ctrl+alt+4 ;; ram) echo ctrl+alt+5 ;; undo-own) echo ctrl+alt+6 ;;
        undo-enemy) echo ctrl+alt+7 ;; reset) echo ctrl+alt+8 ;; score) echo ctrl+alt+9 ;;
        sword-fight) echo ctrl+alt+s ;; rumble) echo shift+F11 ;; reread) echo F9 ;;
    esac
}
(cd "$work" && exec /usr/lib/wine/wine64 notepad >/dev/null 2>&1) &
notepad_pid=$!
notepad=$(first_window 100 0.2 --name 'Notepad')
press_hotkey() {  # action: its key, typed while Notepad has the keyboard
    [ "$(active_window)" = "$notepad" ] || xdotool windowactivate --sync "$notepad" 2>/dev/null
    xdotool key "$(hotkey_of "$1")"
}
SEQUENCE_DRIVER=press_hotkey play_sequences "${program[@]}"
unset SEQUENCE_DRIVER

start_in "$work" "${program[@]}"
face=$(main_window)
press_hotkey reset
xdotool mousemove 630 390
sleep 0.5
released=$(crop 17x14+69+35)
xdotool windowactivate --sync "$notepad" keydown ctrl+alt+1
sleep 1  # long past the keyboard's repeat delay
check "a held hotkey shows the pressed look" \
    "$([ "$(crop 17x14+69+35)" != "$released" ] && echo pressed)" "pressed"
xdotool keyup ctrl+alt+1
check_soon "and counts once when it comes up" ":HMHT:" data_value "==HDRepair=="
check "the keyboard stayed with Notepad" "$(active_window)" "$notepad"
# A key another window already registered, one bound twice and one no keyboard has: a second
# window, in another folder, names each in a note (and on standard error), and works on.
bind_keys own-hit=Ctrl+Alt+1 ram=Ctrl+Alt+Q undo-own=Ctrl+Alt+Q reset=Ctrl+Alt+Bogus
mkdir -p "$work/second"
cp -r "$sample_dir"/. "$work/second"/
(cd "$work/second" && exec "${program[@]}" 2>"$work/second.log" >/dev/null) &
second=$!
check_soon "a second window shows a note" "open" box_state
for line in \
    "The hotkey Ctrl+Alt+1 for own-hit (a cannon ball hit on your own ship) is held by another program and does nothing." \
    "The hotkey Ctrl+Alt+Q for undo-own (undo your ship's last event) is bound to another action too." \
    "The hotkey Ctrl+Alt+Bogus for reset (reset all damage) is not a key of this keyboard."; do
    check "the note says: $line" "$(tr -d '\r' <"$work/second.log" | grep -cxF "brinecount: $line")" "1"
done
check "the note holds nothing back: both windows are shown beside it" \
    "$(xdotool search --onlyvisible --name '^Brinecount$' | wc -l)" "3"
check "and the second answers --send while the note is open" \
    "$(cd "$work/second" && "${program[@]}" --send reread 2>&1; echo "exit $?")" "exit 0"
dismiss_box
check_soon "the note closes" "closed" box_state
check "the second window works on" "$(kill -0 "$second" 2>/dev/null && echo alive)" "alive"
kill "$second" 2>/dev/null
wait "$second" 2>/dev/null || true
stop_app
kill "$notepad_pid" 2>/dev/null || true

# --- Locked: the window lets the mouse through ------------------------------------------------
# Wine keeps an X window under a layered, mouse-transparent one from its clicks (the click
# reaches neither), so what is checked is the window's style and that a click records nothing.
bind_keys unlock=Ctrl+Alt+U
start_in "$work" "${program[@]}"
face=$(main_window)
style() {  # the window's extended style has WS_EX_LAYERED and WS_EX_TRANSPARENT: yes or no
    local bits
    bits=$(/usr/lib/wine/wine64 "$(dirname "$exe")/tests/window-style.exe" 2>/dev/null | tr -d '\r')
    [ -n "$bits" ] && (( (16#$bits & 0x80020) == 0x80020 )) && echo yes || echo no
}
hits_before=$(data_value "==HDRepair==")
check "unlocked, the window takes the mouse" "$(style)" "no"
check "--send lock exits 0" "$(cd "$work" && "${program[@]}" --send lock; echo "exit $?")" "exit 0"
check "locked, the window is layered and transparent to the mouse" "$(style)" "yes"
note_size() { /usr/lib/wine/wine64 "$(dirname "$exe")/tests/note-size.exe" 2>/dev/null | tr -d '\r'; }
read -r _ short_note < <(note_size)
xdotool mousemove --window "$face" 77 42 click 1
sleep 0.5
check "and a click on it records nothing" "$(data_value "==HDRepair==")" "$hits_before"
check "--send unlock exits 0" "$(cd "$work" && "${program[@]}" --send unlock; echo "exit $?")" "exit 0"
check "unlocked, the window takes the mouse again" "$(style)" "no"
xdotool mousemove --window "$face" 77 42 click 1
check_soon "and the click records the hit" "$hits_before:HMHT:" data_value "==HDRepair=="
stop_app
# A long unlock key's name makes the lock's note taller: its size is the text's, never cut.
bind_keys unlock=Meta+Ctrl+Alt+Shift+ScrollLock
start_in "$work" "${program[@]}"
face=$(main_window)
check "--send lock exits 0 with a long key" \
    "$(cd "$work" && "${program[@]}" --send lock; echo "exit $?")" "exit 0"
read -r _ long_note < <(note_size)
check "the lock's note grows with its text" \
    "$([ -n "$short_note" ] && [ -n "$long_note" ] && [ "$long_note" -gt "$short_note" ] && echo taller || echo "${short_note:-none} then ${long_note:-none}")" \
    taller
(cd "$work" && "${program[@]}" --send unlock >/dev/null)
stop_app
rm -f "$settings_file"

# --- Another program's messages carry no addresses the window trusts --------------------------
# Wine (as 64-bit Windows) lets a window live through a fault in its procedure, so the faults
# themselves are counted: Wine names each access violation on standard error.
WINEDEBUG=warn+seh start_in "$work" "${program[@]}"
face=$(main_window)
before=$(md5sum <"$work/KeelData.txt")
posted=$(/usr/lib/wine/wine64 "$(dirname "$exe")/tests/post-garbage.exe" 2>/dev/null | tr -d '\r')
check "another program posted the window's private messages" "$(( ${posted:-0} > 0 ))" 1
sleep 1
check "the window lives through them" "$(kill -0 "$app_pid" 2>/dev/null && echo alive)" "alive"
check "and took no fault: no access violation" \
    "$(grep -c 'EXCEPTION_ACCESS_VIOLATION' "$work/.app.log" || true)" 0
check "and they recorded nothing" "$(md5sum <"$work/KeelData.txt")" "$before"
check "and its own tasks still run: --send answers" \
    "$(cd "$work" && "${program[@]}" --send own-hit; echo "exit $?")" "exit 0"
stop_app

echo "$failures failed"
[ "$failures" -eq 0 ]
