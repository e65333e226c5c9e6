#!/usr/bin/env bash
# Following the game window under a real window manager (Openbox): the tally shows beside the
# game and its own windows and hides beside any other; hotkeys act while it is hidden; the game
# is remembered by its class over a restart; a game that closes brings the tally back.
#   usage: follow_test.sh PROGRAM SAMPLE_DIR HELPER_DIR
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh" "$2"

mkdir -p "$XDG_CONFIG_HOME/brinecount"
printf '[hotkeys]\nown-hit=Ctrl+Alt+1\n' >"$XDG_CONFIG_HOME/brinecount/brinecount.ini"
settings() { grep -c "^game=$1\$" "$XDG_CONFIG_HOME/brinecount/brinecount.ini" || true; }

# Chooses the menu's entry for following: the third from its end.
follow_entry() {
    xdotool mousemove --window "$face" 40 10 click 3
    sleep 0.5
    xdotool key Up Up Up Return
    sleep 0.5
}
shown() { xwininfo -id "$face" | awk '/Map State:/ { print $3 }'; }
place() { xwininfo -id "$face" | awk '/Absolute upper-left/ { printf "%s ", $4 } END { print "" }'; }

# --- 1. With no window manager there is no active window to follow: a note says why ----------
start_app "$program"
face=$(main_window)
follow_entry
check_soon "a note explains" "open" box_state
check "why" "$(grep -c 'cannot follow the game window: the window manager does not tell which window is active' "$work/.app.log" || true)" "1"
dismiss_box
stop_app

source "$(dirname "$0")/game-session.sh" "$3"
browser=$(stand_in "$work/browser.txt" Browser)

# --- 2. Off (the default): the tally stays whatever is active -------------------------------
activate "$game"
start_app "$program"
face=$(main_window)
activate "$browser"
sleep 0.5
check "off: the tally stays beside another window" "$(shown)" "IsViewable"

# --- 3. Chosen by activating it, the game has the tally beside it and nowhere else ------------
follow_entry
activate "$game"
check_soon "the game is kept by its class" "1" settings Game
check "the tally shows beside the game" "$(shown)" "IsViewable"
at=$(place)
readout=$(import -window "$face" -crop 34x18+70+15 rgb:- | md5sum)
activate "$browser"
check_soon "and hides beside another window" "IsUnMapped" shown

# A hotkey acts while the tally is hidden; the tally shows its result when it comes back.
damage=$(data_value "==HomeDmg==")
xdotool key ctrl+alt+1
check_soon "a hotkey records while hidden" "changed" bash -c \
    "[ \"\$(awk 'f { sub(/\r\$/, \"\"); print; exit } { sub(/\r\$/, \"\") } \$0 == \"==HomeDmg==\" { f = 1 }' '$work/KeelData.txt')\" != '$damage' ] && echo changed"
check "still hidden" "$(shown)" "IsUnMapped"
activate "$game"
check_soon "back beside the game" "IsViewable" shown
check "in the same place" "$(place)" "$at"
sleep 0.3
check "showing the hit" "$([ "$(import -window "$face" -crop 34x18+70+15 rgb:- | md5sum)" != "$readout" ] && echo changed)" "changed"
check "the game keeps the keyboard" "$(active_window)" "$game"

# --- 4. A restart follows the same game by its class ------------------------------------------
stop_app
activate "$browser"
start_app "$program"
face=$(main_window)
check "a restart shows the tally as it starts" "$(shown)" "IsViewable"
activate "$game"
activate "$browser"
check_soon "and keeps following the game" "IsUnMapped" shown

# --- 5. A game that closes brings the tally back; its next window is followed --------------
pkill -f "game-stand-in $work/typed.txt"
check_soon "the game closed: the tally shows" "IsViewable" shown
game=$(stand_in "$work/typed.txt" Game)
activate "$game"
activate "$browser"
check_soon "the game's next window is followed" "IsUnMapped" shown

# --- 6. Stop following: the tally stays ------------------------------------------------------
activate "$game"
check_soon "shown beside the game" "IsViewable" shown
follow_entry
activate "$browser"
sleep 0.5
check "stopped: the tally stays" "$(shown)" "IsViewable"
check "and the game is forgotten" "$(settings Game)" "0"
stop_app

# --- 7. Dimmed instead of hidden: faded and letting clicks through beside another window ------
printf '[hotkeys]\nown-hit=Ctrl+Alt+1\n[follow]\naway=dim\ndim=30\n' \
    >"$XDG_CONFIG_HOME/brinecount/brinecount.ini"
start_app "$program"
face=$(main_window)
activate "$browser"
follow_entry
activate "$game"
check_soon "the game is kept again" "1" settings Game
dismiss_box  # the note on how to choose the game lies over the tally
opacity() {  # the window's _NET_WM_WINDOW_OPACITY as a percent; 100 when it has none
    local value
    value=$(xprop -id "$(xdotool search --onlyvisible --name '^Brinecount$' | head -n 1)" \
        _NET_WM_WINDOW_OPACITY 2>/dev/null | awk -F' = ' '/=/ { print $2 }')
    [ -n "$value" ] && echo $((value * 100 / 4294967295)) || echo 100
}
activate "$browser"
check_soon "dimmed beside another window: still shown" "IsViewable" shown
check_soon "and faded to 30 %" "30" opacity
# The other program's window spreads under the whole tally; the presses it was given.
xdotool windowmove "$browser" 0 0 windowsize "$browser" 700 500
sleep 0.3
below() { cat "$work/browser.txt.clicks" 2>/dev/null | wc -l; }
logged=$(data_value "==HDRepair==")
before=$(below)
xdotool mousemove --window "$face" 77 42 click 1
sleep 0.5
check "a stray click on it records nothing" "$(data_value "==HDRepair==")" "$logged"
check "and reaches the window below it" "$(( $(below) - before ))" 1
activate "$game"
check_soon "beside the game at full opacity again" "100" opacity
sleep 0.3
before=$(below)
xdotool mousemove --window "$face" 77 42 click 1
check_soon "and taking clicks" "$logged:HMHT:" data_value "==HDRepair=="
check "which no longer reach the window below" "$(( $(below) - before ))" 0
stop_app

# --- 8. Never brighter than the player's own opacity -----------------------------------------
printf '[window]\nopacity=50\n[follow]\naway=dim\ndim=90\ngame=Game\n' \
    >"$XDG_CONFIG_HOME/brinecount/brinecount.ini"
activate "$game"
start_app "$program"
face=$(main_window)
check_soon "beside the game: the player's 50 %" "50" opacity
activate "$browser"
check_soon "dimmed to 90 % would be brighter: it stays at 50 %" "50" opacity
stop_app

exit $((failures > 0))
