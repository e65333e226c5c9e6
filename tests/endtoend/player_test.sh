#!/usr/bin/env bash
# A fight as a player plays it: real X mouse and key events on the built program under Xvfb,
# judged only by what a player or another program sees: the files and the window's pixels.
#   usage: player_test.sh PROGRAM SAMPLE_DIR
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh" "$2"
source "$(dirname "$0")/sequences.sh"
source "$(dirname "$0")/restore.sh"

score() {  # presses the score button and prints KeelMsg.txt without its CR LF
    rm -f "$work/KeelMsg.txt"
    click_at 106 37
    for _ in $(seq 50); do [ -s "$work/KeelMsg.txt" ] && break; sleep 0.1; done
    tr -d '\r\n' <"$work/KeelMsg.txt"
}

start_app "$program"
check_soon "data file created" "0" data_value "==HomeDmg=="
check "empty board before any damage" "$(pixel 43 60)" "$(pixel 148 60)"

# Press and hold the enemy hit button: the pressed look shows until the release.
released=$(pixel 129 37)
xdotool mousemove --window "$window" 135 42 mousedown 1
held=$released
for _ in $(seq 50); do
    held=$(pixel 129 37)
    [ "$held" != "$released" ] && break
    sleep 0.1
done
xdotool mouseup 1
check "held button shows the pressed look" "$([ "$held" != "$released" ] && echo pressed)" "pressed"
check_soon "released button shows its own picture" "$released" pixel 129 37

# A box that opens while a button is held gives the press up: the poll takes over a vessel whose
# portrait is gone while the enemy hit is held down; once the box is closed the button shows
# its own picture, and its release records nothing.
enemy_figure() { import -window "$window" -crop 34x18+109+15 +repage rgb:- | md5sum; }
figure=$(enemy_figure)
xdotool mousemove --window "$window" 135 42 mousedown 1
for _ in $(seq 50); do [ "$(pixel 129 37)" != "$released" ] && break; sleep 0.1; done
mv "$work/images/cutter.bmp" "$work/cutter.bmp"
rename_value "$work/KeelData.txt" "==HomeVessel==" "Cutter"
check_soon "a box opens while the button is held" open box_state
dismiss_box
xdotool mouseup 1
sleep 0.5
check "the held button shows its own picture again" "$(pixel 129 37)" "$released"
check "and its release recorded nothing" "$(enemy_figure)" "$figure"
mv "$work/cutter.bmp" "$work/images/cutter.bmp"
rename_value "$work/KeelData.txt" "==HomeVessel==" "Sloop"
sleep 1.5
dismiss_box

click_at 77 42
check_soon "own hit written" "2000000" data_value "==HomeDmg=="
xdotool mousemove --window "$window" 77 42 click 3 click 2
sleep 1.5
check "right and middle clicks do nothing" "$(data_value "==HDRepair==")" ":HMHT:"

click_at 77 57
check_soon "own rock" "3000000" data_value "==HomeDmg=="
check_soon "first block painted" "989898" pixel 43 60
click_at 106 52
check_soon "ram" ":HMHT::HMRK::RM01:" data_value "==HDRepair=="
check "ram damage" "$(data_value "==HomeDmg==")" "4000000"
click_at 96 66
check_soon "own repair undoes the ram" ":HMHT::HMRK:" data_value "==HDRepair=="
check "own repair recomputes" "$(data_value "==HomeDmg==")" "3000000"
click_at 117 66
sleep 0.3
check "enemy repair undoes the hit" "$(score)" "/vessel < Us > 1.5 : 0.0 < Them >"
click_at 135 57
sleep 0.3
check "enemy rock" "$(score)" "/vessel < Us > 1.5 : 0.5 < Them >"
check "the report is on the clipboard" "$(timeout 5 xclip -o -selection clipboard)" \
    "/vessel < Us > 1.5 : 0.5 < Them >"
check "and in the primary selection" "$(timeout 5 xclip -o -selection primary)" \
    "/vessel < Us > 1.5 : 0.5 < Them >"

# Fight modes: rumble rows, then blocks again.
click_at 137 7
check_soon "rumble row painted" "C05A1A" pixel 50 6
click_at 76 7
check_soon "blocks painted again" "989898" pixel 43 60

# Vessels chosen with the mouse in the opened lists (keys never reach them).
choose_in_list 40 3
check_soon "own vessel chosen" "War Brig" data_value "==HomeVessel=="
check_soon "rock rescaled to the new maximum" "4000000" data_value "==HomeDmg=="
choose_in_list 168 1
sleep 0.5
check "enemy vessel chosen" "$(score)" "/vessel < Us > 2.0 : 0.4 < Them >"

# Another program edits the data file between polls.
sed -i 's/^4000000\r$/15000000\r/' "$work/KeelData.txt"
check_soon "outside edit taken over" "/vessel < Us > 7.5 : 0.4 < Them >" score

# A restart brings the whole battle back: both damages, the vessels, the mode and the gauges.
for _ in 1 2 3 4 5 6; do click_at 135 42; done  # enemy hits: the enemy gauge fills
check_soon "enemy gauge painted" "989898" pixel 148 60
tally=$(score)
xdotool mousemove 630 390
sleep 1
# Above the lists: a list keeps a hover look after its popup closed under the pointer.
import -window "$window" -crop 213x66+0+0 "$work/before.png"
stop_app
start_app "$program"
xdotool mousemove 630 390
sleep 1
import -window "$window" -crop 213x66+0+0 "$work/after.png"
check "restart shows the same face, the enemy gauge included" \
    "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1)" "0"
check "restart keeps the tally" "$(score)" "$tally"
check "restart keeps the vessel" "$(data_value "==HomeVessel==")" "War Brig"
check "the battle is kept outside the data file" \
    "$(ls "$XDG_STATE_HOME"/brinecount/*.battle | wc -l)" "1"

# Turned off in the settings, a restart starts as the data file alone says.
stop_app
mkdir -p "$XDG_CONFIG_HOME/brinecount"
printf '[battle]\nkeep=false\n' >>"$XDG_CONFIG_HOME/brinecount/brinecount.ini"
start_app "$program"
check "without keeping, the enemy starts undamaged" "$(score)" \
    "/vessel < Us > 7.5 : 0.0 < Them >"
check "and the kept battle is gone" "$(ls "$XDG_STATE_HOME"/brinecount/*.battle 2>/dev/null | wc -l)" "0"
click_at 106 80
check_soon "reset" "0" data_value "==HomeDmg=="
check "reset empties the log" "$(data_value "==HDRepair==")" ""

# --- A kept battle whose enemy portrait is missing at a start waits for a start that has it ---
stop_app
sed -i '/^keep=false$/d' "$XDG_CONFIG_HOME/brinecount/brinecount.ini"  # kept again, the default
check_kept_restore choose_in_list "$program"

exit $((failures > 0))
