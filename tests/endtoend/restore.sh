# Sourced by the window tests of both systems: a kept battle whose enemy portrait is missing at
# a start is not restored and not written over, and the face is wholly that of a start with no
# kept battle; the start with the portrait back restores it.
#   check_kept_restore LIST_CHOOSER COMMAND...
# LIST_CHOOSER: the system's way to pick a list entry (x, entry), as the player does it.

score_in() {  # folder: presses the score button and prints KeelMsg.txt without its CR LF
    rm -f "$1/KeelMsg.txt"
    click_action score
    for _ in $(seq 50); do [ -s "$1/KeelMsg.txt" ] && break; sleep 0.1; done
    tr -d '\r\n' <"$1/KeelMsg.txt" 2>/dev/null || true
}

check_kept_restore() {
    local chooser=$1 folder="$work/restore"
    shift
    rm -rf "$folder"
    mkdir -p "$folder"
    cp -r "$sample_dir"/. "$folder"/
    start_in "$folder" "$@"
    wait_for "==HomeDmg==" "$folder/KeelData.txt" >/dev/null || true
    "$chooser" 168 1  # the enemy: Cutter
    sleep 0.5
    local action
    for action in enemy-hit enemy-hit enemy-hit own-hit; do
        click_action "$action"
        sleep 0.3
    done
    check "the battle before the restart" "$(score_in "$folder")" "/vessel < Us > 1.0 : 3.0 < Them >"
    stop_app

    mv "$folder/images/cutter.bmp" "$work/cutter.bmp"
    # The same files in a folder that keeps no battle: the face a start without one shows.
    local fresh="$work/restore-fresh"
    rm -rf "$fresh"
    cp -r "$folder" "$fresh"
    export BRINECOUNT_FACE_DUMP="$fresh/face.txt"
    start_in "$fresh" "$@"
    unset BRINECOUNT_FACE_DUMP
    wait_for "Label1" "$fresh/face.txt" >/dev/null || true
    sleep 0.5
    stop_app

    export BRINECOUNT_FACE_DUMP="$folder/face.txt"
    start_in "$folder" "$@"
    unset BRINECOUNT_FACE_DUMP
    check_soon "without the enemy's portrait a box says the battle is not restored" open box_state
    dismiss_box
    sleep 0.5
    check "the restore was taken back whole: the face is a start's without a kept battle" \
        "$(diff "$fresh/face.txt" "$folder/face.txt" 2>&1 && echo same)" "same"
    check "the start without it began afresh" "$(score_in "$folder")" "/vessel < Us > 1.0 : 0.0 < Them >"
    stop_app

    mv "$work/cutter.bmp" "$folder/images/cutter.bmp"
    start_in "$folder" "$@"
    check "the start with the portrait back restores the enemy's three hits" \
        "$(score_in "$folder")" "/vessel < Us > 1.0 : 3.0 < Them >"
    check "and shows no box" "$(box_state)" "closed"
    stop_app
}
