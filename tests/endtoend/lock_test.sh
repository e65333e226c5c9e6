#!/usr/bin/env bash
# The locked tally under a real window manager (Openbox): a stand-in program's window lies
# under it, and while it is locked a click on its own-hit button reaches the stand-in and
# records nothing; unlocked, the same click records the hit. Locked by --send and by a hotkey,
# and kept over a restart.
#   usage: lock_test.sh PROGRAM SAMPLE_DIR HELPER_DIR
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh" "$2"
source "$(dirname "$0")/game-session.sh" "$3"

mkdir -p "$XDG_CONFIG_HOME/brinecount"
printf '[hotkeys]\nlock=Ctrl+Alt+L\nunlock=Ctrl+Alt+U\n' >"$XDG_CONFIG_HOME/brinecount/brinecount.ini"

start_app "$program"
face=$(main_window)
# The stand-in spreads under the whole tally, which stays on top.
xdotool windowmove "$game" 0 0 windowsize "$game" 700 500
xdotool windowraise "$face"
sleep 0.5

clicks() { wc -l <"$work/typed.txt.clicks" 2>/dev/null || echo 0; }
click_own_hit() {  # on the own-hit button's place, whether the tally takes the click or not
    xdotool mousemove --window "$face" 77 42 click 1
    sleep 0.5
}
send() { (cd "$work" && "$program" --send "$1"); }

check "unlocked, a click on own hit records it" "$(click_own_hit; data_value "==HDRepair==")" ":HMHT:"
before=$(clicks)
send lock || check "--send lock exits 0" "failed" "0"
check "locked, the window says it in the settings" \
    "$(grep -c '^locked=true' "$XDG_CONFIG_HOME/brinecount/brinecount.ini")" 1
click_own_hit
check "locked, the click reaches the window below" "$(( $(clicks) - before ))" 1
check "and records nothing" "$(data_value "==HDRepair==")" ":HMHT:"
check "the route works while locked" "$(send own-hit; echo "exit $?")" "exit 0"
check_soon "and records its hit" ":HMHT::HMHT:" data_value "==HDRepair=="
send unlock || check "--send unlock exits 0" "failed" "0"
before=$(clicks)
click_own_hit
check "unlocked again, the click records the hit" "$(data_value "==HDRepair==")" ":HMHT::HMHT::HMHT:"
check "and does not reach the window below" "$(( $(clicks) - before ))" 0

# By the hotkeys, with the game holding the keyboard.
activate_game
xdotool key ctrl+alt+l
sleep 0.5
before=$(clicks)
click_own_hit
check "locked by its hotkey, the click reaches the window below" "$(( $(clicks) - before ))" 1
check "and records nothing" "$(data_value "==HDRepair==")" ":HMHT::HMHT::HMHT:"

# The lock is kept over a restart, with the tally near the screen's bottom edge: the note that
# says how to unlock stands above it, on the screen.
xdotool windowmove "$face" 100 290
sleep 1
stop_app
start_app "$program"
face=$(main_window)
# A passing note: a mapped window of the program's other than the tally, as "left top bottom".
note_place() {
    local id
    for id in $(xdotool search --onlyvisible --class brinecount 2>/dev/null); do
        [ "$id" != "$face" ] || continue
        xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
            /Height:/ { h = $2 } END { print x, y, y + h }'
    done | head -n 1
}
read -r note_left note_top note_bottom <<<"$(note_place)"
frame_top=$(xwininfo -frame -id "$face" | awk '/Absolute upper-left Y/ { print $4 }')
check "a locked start's note stands above a tally at the bottom edge" \
    "$([ -n "$note_bottom" ] && [ "$note_bottom" -le "$frame_top" ] && [ "$note_top" -ge 0 ] && echo yes || echo "no: ${note_top:-none}-${note_bottom:-} over $frame_top")" yes
xdotool windowraise "$face"
sleep 0.5
before=$(clicks)
click_own_hit
check "a restart keeps the lock" "$(( $(clicks) - before ))" 1
check "and records nothing" "$(data_value "==HDRepair==")" ":HMHT::HMHT::HMHT:"
activate_game
xdotool key ctrl+alt+u
sleep 0.5
click_own_hit
check "unlocked by its hotkey, the click records the hit" "$(data_value "==HDRepair==")" \
    ":HMHT::HMHT::HMHT::HMHT:"
stop_app

# With no way back (no unlock key, no tray) a lock is refused the same way, by --send and by its
# key alike: a passing note and --send's reason, never a box over the game.
printf '[hotkeys]\nlock=Ctrl+Alt+L\n' >"$XDG_CONFIG_HOME/brinecount/brinecount.ini"
start_app "$program"
face=$(main_window)
code=0
refusal=$(send lock 2>&1) || code=$?
check "--send lock with no way back is refused with why" \
    "$code $(grep -c 'bind a key to unlock' <<<"$refusal")" "1 1"
check "and no box opens over the game" "$(box_state)" "closed"
note_shown() { [ -n "$(note_place)" ] && echo yes || echo no; }
check_soon "a passing note says why" "yes" note_shown
activate_game
xdotool key ctrl+alt+l
sleep 0.5
check "by its key, no box either" "$(box_state)" "closed"
click_own_hit
check "and the tally takes clicks still" "$(data_value "==HDRepair==")" ":HMHT::HMHT::HMHT::HMHT::HMHT:"
stop_app
exit $failures
