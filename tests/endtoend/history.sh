# Sourced by the window tests of both systems: one fight, played in the real window by clicks
# and by --send, and the battles.jsonl line it leaves with its times and folder key set aside,
# which must be the same on both systems (history/expected.jsonl).
#   play_history_fight COMMAND...   (the program to start, maybe behind wine64)
# With RECORD_HISTORY=1 the line made is stored as the expected one instead.

# A vessel named to be markup: it must stay text wherever it is shown.
hostile_vessel='<img src=x onerror=alert(1)>'

history_folder() {
    history_dir="$work/history-fight"
    rm -rf "$history_dir"
    mkdir -p "$history_dir"
    cp -r "$sample_dir"/. "$history_dir"/
    sed -i "s/^Cutter\r\$/$hostile_vessel\r/" "$history_dir/Config.txt"
    printf '==HomeVessel==\r\n%s\r\n==Message==\r\n\r\n==TallyOptions==\r\n+\r\n-\r\n+\r\n-\r\n-\r\n-\r\n-\r\n+\r\n-\r\n-\r\n==HomeDmg==\r\n0\r\n==HDRepair==\r\n\r\n' \
        "$hostile_vessel" >"$history_dir/KeelData.txt"
    touch -d '1 hour ago' "$history_dir/KeelData.txt"
}

# The record with what differs from run to run set aside: the times and the folder's key.
normalized_battles() {  # battles.jsonl
    sed -E -e 's/"folder":"[0-9a-f]{16}"/"folder":"F"/' -e 's/"(start|end)":[0-9]+/"\1":0/g' \
        -e 's/\[[0-9]+,"/[0,"/g' "$1"
}

play_history_fight() {
    history_folder
    start_in "$history_dir" "$@"
    wait_for "==HomeDmg==" "$history_dir/KeelData.txt" >/dev/null || true
    local step
    for step in click:own-hit click:enemy-hit send:enemy-hit click:own-rock send:ram \
        click:undo-own click:enemy-hit click:enemy-rock send:score click:reset; do
        case $step in
            click:*) click_action "${step#click:}" ;;
            send:*) (cd "$history_dir" && "$@" --send "${step#send:}") >/dev/null 2>&1 ||
                check "--send ${step#send:} in the history fight" "failed" "ran" ;;
        esac
        sleep 0.4
    done
}

# Compares the battles.jsonl the fight left with the expected line.
check_history_fight() {  # battles.jsonl, what played it
    local expected
    expected=$(dirname "${BASH_SOURCE[0]}")/history/expected.jsonl
    if [ "${RECORD_HISTORY:-}" = 1 ]; then
        normalized_battles "$1" >"$expected"
        echo "recorded: $expected"
        return
    fi
    check "$2: the fight's battles.jsonl line, times aside" \
        "$(normalized_battles "$1" | cmp - "$expected" 2>&1 && echo same)" "same"
}
