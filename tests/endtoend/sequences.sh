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
# After each sequence the window's pixels are read back (XGetImage on its X window, under Wine
# too) and must equal the core's picture of the face (written out through
# BRINECOUNT_FACE_PICTURE) byte for byte, but where the two native lists stand.

# The lists are the system's own controls: blacked out of both pictures before they are
# compared, as raw RGB bytes.
without_lists() {  # picture out.rgb
    convert "$1" -fill black -draw "rectangle 3,66 85,86" -draw "rectangle 127,66 209,86" \
        -depth 8 rgb:"$2"
}

# "same" when the window shows the core's picture, else how many pixels differ.
shows_core_picture() {  # window core.ppm
    import -window "$1" ppm:"$work/.shown.ppm"
    without_lists "$work/.shown.ppm" "$work/.shown.rgb"
    without_lists "$2" "$work/.core.rgb"
    if cmp -s "$work/.shown.rgb" "$work/.core.rgb"; then
        echo same
    else
        echo "$(compare -metric AE "$work/.shown.ppm" "$2" null: 2>&1) pixels differ, the lists' too"
    fi
}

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
        export BRINECOUNT_FACE_DUMP="$folder/face.txt" BRINECOUNT_FACE_PICTURE="$folder/face.ppm"
        start_in "$folder" "$@"
        unset BRINECOUNT_FACE_DUMP BRINECOUNT_FACE_PICTURE
        wait_for "==HomeDmg==" "$folder/KeelData.txt" >/dev/null || true
        for action in $(cat "$sequence/clicks") score; do
            "${SEQUENCE_DRIVER:-click_action}" "$action"
            sleep 0.3
        done
        for _ in $(seq 50); do [ -s "$folder/KeelMsg.txt" ] && break; sleep 0.1; done
        xdotool mousemove 630 390  # no hint over the face
        sleep 0.8
        local shown
        shown=$(shows_core_picture "$(main_window)" "$folder/face.ppm")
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
        check "sequence $name${SEQUENCE_DRIVER:+ by $SEQUENCE_DRIVER}: the window shows the core's picture" \
            "$shown" "same"
    done
}
