# Sourced after xvfb-session.sh: a real window manager (Openbox) and a stand-in for the game,
# which takes what is typed while it has the keyboard.   usage: source game-session.sh HELPER_DIR
helpers=$(realpath "$1")

openbox --sm-disable >/dev/null 2>&1 &
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
# Starts a stand-in named NAME (its title and class), logging what is typed into it to FILE, and
# prints its window once it is there.
stand_in() {  # file, name
    "$helpers/game-stand-in" "$1" "$2" >/dev/null 2>&1 &
    first_window 50 0.1 --name "^$2\$"
}

game=$(stand_in "$work/typed.txt" Game)
[ -n "$game" ] || { echo "no game window"; exit 1; }

activate_game() {
    xdotool windowactivate --sync "$game" 2>/dev/null || true
    sleep 0.2
}

active_window() {
    xdotool getactivewindow 2>/dev/null || echo none
}

# Makes a window the active one, or fails the test: every check after it judges what follows
# the active window.
activate() {  # window
    local attempt
    for attempt in 1 2 3; do
        xdotool windowactivate --sync "$1" 2>/dev/null || true
        [ "$(active_window)" = "$1" ] && return 0
        sleep 0.2
    done
    check "window $1 becomes active" "$(active_window)" "$1"
}

# Which of the tally ($face) and the game is higher in the stacking order: "tally" or "game".
on_top() {
    local id higher=""
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | grep -o '0x[0-9a-f]*'); do
        [ "$((id))" = "$((face))" ] && higher=tally
        [ "$((id))" = "$((game))" ] && higher=game
    done
    echo "$higher"
}

# Types into whatever has the keyboard and prints what reached the game.
typed_into_game() {  # text
    : >"$work/typed.txt"
    xdotool type --delay 30 "$1"
    xdotool key Return
    for _ in $(seq 20); do
        [ -s "$work/typed.txt" ] && break
        sleep 0.1
    done
    tr -d '\n' <"$work/typed.txt"
}
