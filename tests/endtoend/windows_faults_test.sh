#!/usr/bin/env bash
# The Windows window under the file faults Windows brings, under Wine on Xvfb with Openbox:
# the data file held open by another program with no sharing, the read-only attribute, a folder
# named outside ASCII, a folder whose path is longer than 260 characters, and kills during saves.
#   usage: windows_faults_test.sh BUILD_DIR SAMPLE_DIR WINEPREFIX HELPERS_DIR [PART]
# PART: files (all but the bursts of clicks), bursts (the kills during bursts of clicks alone),
# or all (the default).
build=$(realpath "$1")
helpers=$(realpath "$4")
part=${5:-all}
source "$(dirname "$0")/xvfb-session.sh" "$2"
openbox --sm-disable >/dev/null 2>&1 &
export WINEPREFIX=$3 WINEDEBUG=-all
wine=/usr/lib/wine/wine64
program=($wine "$build/brinecount.exe")
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w 2>/dev/null || true
rm -f "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Brinecount/brinecount.ini
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/Brinecount

face() {  # the face above the lists, as a checksum, with the pointer away from its hints
    xdotool mousemove 630 390
    sleep 0.2
    import -window "$(main_window)" -crop 213x66+0+0 +repage rgb:- | md5sum | cut -c1-8
}
score_in() {  # folder: presses the score button and prints that folder's KeelMsg.txt
    rm -f "$1/KeelMsg.txt"
    click_at 106 37
    for _ in $(seq 50); do [ -s "$1/KeelMsg.txt" ] && break; sleep 0.1; done
    tr -d '\r\n' <"$1/KeelMsg.txt" 2>/dev/null
}
boxes_seen=()
watch_boxes() {  # seconds: notes each error box shown meanwhile
    local id
    for _ in $(seq $(($1 * 10))); do
        for id in $(xdotool search --onlyvisible --name '^Brinecount$' 2>/dev/null); do
            xwininfo -id "$id" | grep -Eq "$main_width" || boxes_seen+=("$id")
        done
        sleep 0.1
    done
}
distinct_boxes() { printf '%s\n' "${boxes_seen[@]}" | sort -u | grep -c . || true; }

if [ "$part" != bursts ]; then
    echo "== the data file held open with no sharing by another program"
    start_in "$work" "${program[@]}"
    check_soon "data file created" "0" data_value "==HomeDmg=="
    before=$(face)
    (cd "$work" && exec $wine "$build/tests/hold-file.exe" KeelData.txt 3) >"$work/hold.log" 2>&1 &
    holder=$!
    wait_for held "$work/hold.log"
    click_at 77 42
    painted=$(face)
    check "an own hit meanwhile is painted at once" "$([ "$painted" != "$before" ] && echo painted)" "painted"
    check "while the file is still held" "$(kill -0 "$holder" 2>/dev/null && echo held)" "held"
    watch_boxes 4
    wait "$holder" 2>/dev/null || true
    check "at most one box is shown" "$([ "$(distinct_boxes)" -le 1 ] && echo "at most one")" "at most one"
    dismiss_box
    check_soon "once the file is free the hit is in it" ":HMHT:" data_value "==HDRepair=="
    check "and the face still shows it" "$(face)" "$painted"
    stop_app

    echo "== the read-only attribute"
    start_in "$work" "${program[@]}"
    (cd "$work" && $wine cmd /c attrib +r KeelData.txt) >/dev/null 2>&1
    check_read_only_save "$work"
    stop_app
    (cd "$work" && $wine cmd /c attrib -r KeelData.txt) >/dev/null 2>&1

    # An own hit and the score, in a window started in one folder and working in another.
    plays_in() {  # description, working folder, folder started in, how to start...
        local description=$1 folder=$2 started_in=$3
        shift 3
        start_in "$started_in" "$@"
        check_soon "$description: the window opens and makes the data file" "0" \
            data_value_of "$folder" "==HomeDmg=="
        click_at 77 42
        check_soon "$description: an own hit is saved" ":HMHT:" data_value_of "$folder" "==HDRepair=="
        check "$description: the score is written" "$([ -n "$(score_in "$folder")" ] && echo written)" \
            "written"
        stop_app
    }

    echo "== a folder named outside ASCII"
    unicode="$work/Brine Ω ü"
    mkdir -p "$unicode"
    cp -r "$sample_dir"/. "$unicode"/
    plays_in "Brine Ω ü" "$unicode" "$unicode" "${program[@]}"

    echo "== a folder whose path is longer than 260 characters"
    long="$work"
    for level in $(seq 8); do long="$long/a-folder-name-of-forty-characters-$level-----"; done
    mkdir -p "$long"
    cp -r "$sample_dir"/. "$long"/
    long_windows="Z:${long//\//\\}"
    check "the path is that long" "$([ ${#long_windows} -gt 260 ] && echo longer)" "longer"
    plays_in "--folder, ${#long_windows} characters" "$long" "$work" "${program[@]}" --folder "$long_windows"
    start_in "$work" "${program[@]}" --folder "$long_windows"
    log_before=$(data_value_of "$long" "==HDRepair==")
    check "--send reaches that window" \
        "$(cd "$work" && "${program[@]}" --folder "$long_windows" --send ram 2>&1; echo "exit $?")" "exit 0"
    check_soon "and the ram is saved there" "$log_before:RM01:" data_value_of "$long" "==HDRepair=="
    stop_app
    # Started in it, the system cannot make it the current folder: the start says so.
    (cd "$long" && exec "${program[@]}") >"$work/long.log" 2>&1 &
    app_pid=$!
    check_soon "a start in it shows a box" "open" box_state
    check "that names --folder" "$(tr -d '\r' <"$work/long.log" | grep -c 'Start it with --folder')" "1"
    check "not a missing Config.txt" "$(grep -c 'Config.txt' "$work/long.log")" "0"
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null || true
    app_pid=""

    echo "== 100 kills during saves"
    kills=$(mktemp -d "$work/kills.XXXXXX")
    cp -r "$sample_dir"/. "$kills"/
    broken=0 lost=0 hits=0
    for round in $(seq 100); do
        start_in "$kills" "${program[@]}"
        xdotool mousemove --window "$window" 77 42
        xdotool click --repeat 40 --delay 15 1 &
        clicker=$!
        sleep "0.$((RANDOM % 5 + 1))"
        kill -9 "$app_pid"
        kill "$clicker" 2>/dev/null || true
        wait "$clicker" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
        app_pid=""
        state=$(whole_file "$kills/KeelData.txt")
        [ "$state" == whole ] || { broken=$((broken + 1)); echo "round $round: $state"; }
        # A kill may take the hit being saved, never one saved before.
        now=$(data_value_of "$kills" "==HDRepair==" | grep -o HMHT | wc -l)
        [ "$now" -ge "$hits" ] || { lost=$((lost + 1)); echo "round $round: $hits hits, then $now"; }
        hits=$now
    done
    rm -f "$kills"/.KeelData.txt.*  # temporary files a kill left behind
    check "after each of 100 kills the data file is whole" "$broken" "0"
    check "and keeps every hit saved before" "$lost" "0"
    check "the rounds saved hits" "$([ "$hits" -gt 0 ] && echo saved)" "saved"
fi

if [ "$part" != files ]; then
    echo "== killed during bursts of clicks: each restart restores a whole prefix of them"
    bursts=$(mktemp -d "$work/bursts.XXXXXX")
    cp -r "$sample_dir"/. "$bursts"/
    rm -f "$bursts/KeelData.txt"
    rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/Brinecount
    events="" ahead=0
    for round in 1 2 3 4 5 6; do
        start_in "$bursts" "${program[@]}"
        "$helpers/click-burst" "$window" 77 42 135 42 400 &
        clicker=$!
        sleep "0.$((RANDOM % 5 + 3))"
        kill -9 "$app_pid"
        wait "$clicker" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
        app_pid=""
        start_in "$bursts" "${program[@]}"
        kill "$app_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null || true
        app_pid=""
        { read -r events; read -r verdict; read -r ahead; } < <(kept_prefix \
            "$(ls "$WINEPREFIX"/drive_c/users/*/AppData/Local/Brinecount/*.battle)" \
            "$bursts/KeelData.txt" "$events" "$ahead")
        check "round $round: a whole prefix of the clicks kept ($(awk -F, "{ print NF }" <<<"$events") events)" \
            "$verdict" "whole"
    done
fi

echo "$failures failed"
[ "$failures" -eq 0 ]
