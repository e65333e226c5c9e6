#!/usr/bin/env bash
# Files that other programs write, replace or fill: slow writers, special files, huge files,
# values that do not fit, and what cut-short saves leave. Judged by the files, the error box
# and whether the window stays alive and responsive.
#   usage: files_test.sh PROGRAM SAMPLE_DIR
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh" "$2"
here=$(cd "$(dirname "$0")" && pwd)

# A fresh working folder made from the sample; sets $folder.
fresh() {
    folder=$(mktemp -d "$work/folder.XXXXXX")
    cp -r "$sample_dir"/. "$folder"/
}
value() { data_value_of "$folder" "$1"; }
resident_kib() { awk '/VmHWM/ { print $2 }' /proc/"$app_pid"/status; }
# "small" when the peak memory is within 16 MB of this build's own with the sample's files.
small_memory() {
    [ "$(resident_kib)" -le $((baseline_kib + 16000)) ] && echo small || echo "$(resident_kib) KiB"
}
fresh_baseline() {
    fresh
    start_in "$folder" "$program"
    sleep 1
    baseline_kib=$(resident_kib)
    stop_app
}
fresh_baseline

echo "== another program writes the data file slowly while the player records an event"
while read -r pattern delay; do
    fresh
    start_in "$folder" "$program"
    click_at 77 42
    click_at 77 42
    check_soon "$pattern: two hits saved" ":HMHT::HMHT:" value "==HDRepair=="
    # The other program's change: option 4 (show percent) on, the rest as it is.
    awk 'BEGIN { RS = "\r\n"; ORS = "\r\n" } NR == 9 { $0 = "+" } { print }' \
        "$folder/KeelData.txt" >"$work/edited"
    rm -f "$work/started"
    "$here/slow_writer.py" "$pattern" "$folder/KeelData.txt" "$work/edited" "$work/started" &
    writer=$!
    for _ in $(seq 400); do
        [ -e "$work/started" ] && break
        sleep 0.005
    done
    sleep "$delay"
    click_at 77 57  # own rock while the file is being written, or a moment after
    wait "$writer"
    done_at=$(date +%s%N)
    for _ in $(seq 50); do
        [ "$(value "==HDRepair==")" == ":HMHT::HMHT::HMRK:" ] && [ "$(value "==HomeDmg==")" == 5000000 ] &&
            [ "$(sed -n 9p "$folder/KeelData.txt" | tr -d '\r')" == "+" ] && break
        sleep 0.05
    done
    taken_ms=$((($(date +%s%N) - done_at) / 1000000))
    check "$pattern: the own event is kept" "$(value "==HDRepair==") $(value "==HomeDmg==")" \
        ":HMHT::HMHT::HMRK: 5000000"
    check "$pattern: the outside edit is kept" "$(sed -n 9p "$folder/KeelData.txt" | tr -d '\r')" "+"
    check "$pattern: both in the file within 2 s" "$([ "$taken_ms" -le 2000 ] && echo yes || echo "no, $taken_ms ms")" "yes"
    check "$pattern: the file is whole" "$(grep -c '^==' "$folder/KeelData.txt")" "5"
    click_at 77 42  # memory took nothing half-written: the next hit builds on the whole tally
    check_soon "$pattern: the next hit adds to it" ":HMHT::HMHT::HMRK::HMHT:" value "==HDRepair=="
    check "$pattern: no error box" "$(box_state)" "closed"
    stop_app
done <<'WRITERS'
line_by_line 0
two_writes 0
pause 0.5
WRITERS

echo "== an outside edit renamed into place is taken over on time"
rename_in() { rename_damage "$folder/KeelData.txt" "$1"; }
fresh
start_in "$folder" "$program"
empty_gauge=$(home_gauge)
rename_in 12000000
sleep 0.3
xdotool mousemove --window "$(main_window)" 190 58 click --repeat 2 --delay 80 1
sleep 0.1
check "a double click on the enemy's figure takes a file renamed 300 ms before at once" \
    "$([ "$(home_gauge)" != "$empty_gauge" ] && echo taken)" "taken"
sleep 1.2
half_gauge=$(home_gauge)
rename_in 0
sleep 0.02
sent_at=$(date +%s%N)
(cd "$folder" && "$program" --send reread)
check "--send reread sent 20 ms after a rename exits 0" "$?" "0"
answered_ms=$((($(date +%s%N) - sent_at) / 1000000))
check "and the window shows the new figures when it does" \
    "$([ "$(home_gauge)" == "$empty_gauge" ] && echo shown || echo "not shown (was $half_gauge)")" "shown"
check "it waited for the file to hold still, no longer" \
    "$([ "$answered_ms" -ge 150 ] && [ "$answered_ms" -le 600 ] && echo yes || echo "$answered_ms ms")" "yes"
stop_app
# Another program raises the damage just before an own rock: the larger figure stays.
fresh
start_in "$folder" "$program"
rename_in 87000000
sleep 1.5  # taken over: the tool holds 87
rename_in 90000000
click_at 77 57
check_soon "a rock right after another program wrote 90 keeps the 90" "90000000 :HMRK:" \
    eval 'echo "$(value "==HomeDmg==") $(value "==HDRepair==")"'
check "no error box" "$(box_state)" "closed"
stop_app

echo "== special files are refused without blocking and never replaced"
special() {  # name: makes the special file in $folder
    case $1 in
        fifo_data) mkfifo "$work/fifo.$$" 2>/dev/null || true
                   ln -sf "$work/fifo.$$" "$folder/KeelData.txt" ;;
        zero_data) ln -sf /dev/zero "$folder/KeelData.txt" ;;
        fifo_portrait) rm "$folder/images/sloop.png"; mkfifo "$folder/images/sloop.png" ;;
    esac
}
for name in fifo_data zero_data fifo_portrait; do
    fresh
    special "$name"
    start_in "$folder" "$program"  # fails the test when no window comes up in 10 s
    check_soon "$name: refused at start-up" "open" box_state
    check "$name: memory stays small" "$(small_memory)" "small"
    dismiss_box
    check "$name: still running" "$(app_alive)" "alive"
    stop_app
done
fresh
start_in "$folder" "$program"
rm "$folder/KeelData.txt"
mkfifo "$folder/KeelData.txt"
check_soon "a pipe put in place while running is refused at the next poll" "open" box_state
dismiss_box
check "and the window goes on" "$(app_alive)" "alive"
check "the pipe is still a pipe" "$([ -p "$folder/KeelData.txt" ] && echo pipe)" "pipe"
stop_app
if [ "$(id -u)" -eq 0 ]; then
    fresh
    mknod "$folder/null" c 1 3  # a device of our own, not the system's /dev/null
    ln -s "$folder/null" "$folder/KeelMsg.txt"
    start_in "$folder" "$program"
    click_at 106 37
    check_soon "a score written to a device link is refused" "open" box_state
    check "the device is still a device" "$([ -c "$folder/null" ] && echo device)" "device"
    dismiss_box
    stop_app
else
    echo "skipped: not root, so the device-link check does not run"
    skipped=yes
fi

echo "== huge files are refused, not read"
for file in KeelData.txt Config.txt; do
    fresh
    python3 -c 'import sys; open(sys.argv[1], "ab").write(b"\r" * 3000000)' "$folder/$file"
    start_in "$folder" "$program"
    check_soon "a 3 MB $file is refused" "open" box_state
    check "memory stays small with a 3 MB $file" "$(small_memory)" "small"
    dismiss_box
    check "still running" "$(app_alive)" "alive"
    stop_app
done

echo "== a stored damage that does not fit reads as unreadable"
fresh
printf '==HomeVessel==\r\nSloop\r\n==Message==\r\n\r\n==TallyOptions==\r\n+\r\n-\r\n+\r\n-\r\n-\r\n-\r\n-\r\n+\r\n-\r\n-\r\n==HomeDmg==\r\n9223372036854775807\r\n==HDRepair==\r\n\r\n' \
    >"$folder/KeelData.txt"
touch -d '1 hour ago' "$folder/KeelData.txt"
start_in "$folder" "$program"
check "no error box" "$(box_state)" "closed"
check_soon "the damage reads as 0" "0" value "==HomeDmg=="
click_at 77 42
check_soon "and the next hit is saved" "2000000" value "==HomeDmg=="
stop_app

echo "== a start removes what cut-short saves left, and nothing else"
fresh
touch "$folder/.KeelData.txt.Ab12Cd" "$folder/.KeelMsg.txt.x9Y8z7" "$folder/.Config.txt.Ab12Cd" \
    "$folder/.KeelData.txt.notours"
start_in "$folder" "$program"
check "leftovers removed" "$(ls -A "$folder" | grep -c '^\.Keel.*\.txt\.[A-Za-z0-9]\{6\}$')" "0"
check "other files kept" "$(ls -A "$folder" | grep -c -e '^\.Config\.txt\.Ab12Cd$' -e '^\.KeelData\.txt\.notours$')" "2"
stop_app

echo "$failures failed"
[ "$failures" -eq 0 ] || exit 1
[ -z "${skipped:-}" ] || exit 77  # what could not run is told to ctest, never passed
