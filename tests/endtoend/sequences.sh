# Sourced by the window tests of both systems: plays each click sequence of sequences/ on a
# fresh copy of the sample folder and compares the KeelData.txt and KeelMsg.txt it leaves, and
# the whole face the window shows then (written out through BRINECOUNT_FACE_DUMP), with the
# expected ones, byte for byte. Both windows must give the same files and the same face for the
# same clicks.
#   play_sequences COMMAND...   (the program to start, maybe behind wine64)
# A sequence's start/ folder, where there is one, is copied over the sample first.
# Each action is a click on its button, or whatever SEQUENCE_DRIVER names (a function given the
# action's name), such as its hotkey.
# With RECORD_SEQUENCES=1 the files made are stored as the expected ones instead.

# Where each action's button is on the window's face.
button_point() {
    case $1 in
        own-hit) echo "77 42" ;;
        enemy-hit) echo "135 42" ;;
        own-rock) echo "77 57" ;;
        enemy-rock) echo "135 57" ;;
        ram) echo "106 52" ;;
        undo-own) echo "96 66" ;;
        undo-enemy) echo "117 66" ;;
        reset) echo "106 80" ;;
        score) echo "106 37" ;;
        sword-fight) echo "76 7" ;;
        rumble) echo "137 7" ;;
        *) echo "unknown button $1" >&2; return 1 ;;
    esac
}

click_action() {  # action
    # shellcheck disable=SC2046
    click_at $(button_point "$1")
}

play_sequences() {
    local sequences sequence name folder action
    sequences=$(dirname "${BASH_SOURCE[0]}")/sequences
    for sequence in "$sequences"/*/; do
        name=$(basename "$sequence")
        # A folder of its own for each way of playing: a battle kept from another run (kept
        # per folder) would carry on there.
        folder="$work/sequence-$name${SEQUENCE_DRIVER:+-$SEQUENCE_DRIVER}"
        rm -rf "$folder"
        mkdir -p "$folder"
        cp -r "$sample_dir"/. "$folder"/
        # A sequence may start from files of its own (a fleet, a data file).
        [ -d "$sequence/start" ] && cp -r "$sequence/start"/. "$folder"/
        export BRINECOUNT_FACE_DUMP="$folder/face.txt"
        start_in "$folder" "$@"
        unset BRINECOUNT_FACE_DUMP
        wait_for "==HomeDmg==" "$folder/KeelData.txt" >/dev/null || true
        for action in $(cat "$sequence/clicks") score; do
            "${SEQUENCE_DRIVER:-click_action}" "$action"
            sleep 0.3
        done
        for _ in $(seq 50); do [ -s "$folder/KeelMsg.txt" ] && break; sleep 0.1; done
        sleep 0.3
        stop_app
        if [ "${RECORD_SEQUENCES:-}" = 1 ]; then
            cp "$folder/KeelData.txt" "$folder/KeelMsg.txt" "$folder/face.txt" "$sequence"
            echo "recorded: $name"
            continue
        fi
        check "sequence $name${SEQUENCE_DRIVER:+ by $SEQUENCE_DRIVER}: KeelData.txt" \
            "$(cmp "$folder/KeelData.txt" "$sequence/KeelData.txt" 2>&1 && echo same)" "same"
        check "sequence $name${SEQUENCE_DRIVER:+ by $SEQUENCE_DRIVER}: KeelMsg.txt" \
            "$(cmp "$folder/KeelMsg.txt" "$sequence/KeelMsg.txt" 2>&1 && echo same)" "same"
        check "sequence $name${SEQUENCE_DRIVER:+ by $SEQUENCE_DRIVER}: the face" \
            "$(diff "$folder/face.txt" "$sequence/face.txt" 2>&1 && echo same)" "same"
    done
}
