#!/usr/bin/env bash
# The built program under faults: its data file deleted while it runs, killed in the middle of a
# burst of saves, a full disk, a read-only working folder. It must neither crash nor leave a
# damaged or emptied file.   usage: faults_test.sh PROGRAM SAMPLE_DIR HELPERS_DIR
program=$(realpath "$1")
sample=$(realpath "$2")
helpers=$(realpath "$3")
as_root=$([ "$(id -u)" -eq 0 ] && echo yes || echo no)
if [ -z "${BRINECOUNT_IN_NAMESPACE:-}" ] && [ "$as_root" == yes ]; then
    # A mount namespace of our own, for the small tmpfs that plays the full disk.
    exec unshare -m --propagation private env BRINECOUNT_IN_NAMESPACE=1 "$0" "$@"
fi
source "$(dirname "$0")/xvfb-session.sh" "$sample"

echo "== the data file deleted while the program runs"
start_app "$program"
check_soon "data file created" "0" data_value "==HomeDmg=="
rm "$work/KeelData.txt"
click_at 77 42
click_at 106 52
click_at 106 80
sleep 1.5
check "not created again" "$([ -e "$work/KeelData.txt" ] && echo exists || echo absent)" "absent"
check "still running" "$(app_alive)" "alive"
check "no error box" "$(box_state)" "closed"
stop_app

echo "== killed in the middle of a burst of saves"
for round in 1 2 3 4 5; do
    start_app "$program"
    check_soon "round $round started" "whole" whole_file "$work/KeelData.txt"
    xdotool mousemove --window "$window" 77 42
    (for _ in $(seq 40); do xdotool click 1; done) &
    clicker=$!
    sleep "0.$((RANDOM % 6 + 2))"
    kill -9 "$app_pid"
    wait "$clicker" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    check "round $round: file whole after SIGKILL" "$(whole_file "$work/KeelData.txt")" "whole"
done
rm -f "$work"/.KeelData.txt.*  # temporary files a kill left behind

echo "== killed during bursts of clicks: each restart restores a whole prefix of them"
rm -f "$work/KeelData.txt"
rm -rf "$XDG_STATE_HOME/brinecount"
events="" ahead=0
for round in 1 2 3 4 5 6; do
    start_app "$program"
    "$helpers/click-burst" "$window" 77 42 135 42 400 &
    clicker=$!
    sleep "0.$((RANDOM % 5 + 3))"
    kill -9 "$app_pid"
    wait "$clicker" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    start_app "$program"
    stop_app
    { read -r events; read -r verdict; read -r ahead; } < <(kept_prefix \
        "$XDG_STATE_HOME"/brinecount/*.battle "$work/KeelData.txt" "$events" "$ahead")
    check "round $round: a whole prefix of the clicks kept ($(awk -F, "{ print NF }" <<<"$events") events)" \
        "$verdict" "whole"
done
rm -rf "$XDG_STATE_HOME/brinecount"

if [ "$as_root" != yes ]; then
    echo "skipped: the full disk and the read-only folder need root (a tmpfs mount, another user)"
    [ "$failures" -eq 0 ] || exit 1
    exit 77  # what could not run is told to ctest, never passed
fi

echo "== a full disk"
disk="$work/disk"
mkdir -p "$disk"
mount -t tmpfs -o size=256k none "$disk"
cp -r "$sample"/. "$disk"/
start_in "$disk" "$program"
click_at 77 42
check_soon "saved while there is room" "2000000" data_value_in "$disk"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
before=$(md5sum <"$disk/KeelData.txt")
click_at 77 57
check_soon "the failed save is reported" "open" box_state
check "the old file survives whole" "$(md5sum <"$disk/KeelData.txt")" "$before"
check "still running" "$(app_alive)" "alive"
rm "$disk/filler"
dismiss_box
check_soon "the unsaved event is written once there is room" "3000000" data_value_in "$disk"
check "no further box" "$(box_state)" "closed"
stop_app
umount "$disk"

echo "== a read-only working folder"
readonly_dir=$(mktemp -d /tmp/brinecount-readonly.XXXXXX)
cp -r "$sample"/. "$readonly_dir"/
chmod -R a+rX "$readonly_dir"
nobody_home=$(mktemp -d /tmp/brinecount-nobody.XXXXXX)
chown nobody:nogroup "$nobody_home"
# The program, where the other user may reach it: the build may lie in a folder only root enters.
cp "$program" "$nobody_home/brinecount"
chmod a+rx "$nobody_home/brinecount"
as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups
    env -u XDG_CONFIG_HOME -u XDG_STATE_HOME -u XDG_DATA_HOME -u XDG_RUNTIME_DIR
    HOME="$nobody_home" "$nobody_home/brinecount")
# Without a data file the start-up must create one, and cannot.
start_in "$readonly_dir" "${as_nobody[@]}"
check_soon "the failed creation is reported at start-up" "open" box_state
check "no file appears" "$([ -e "$readonly_dir/KeelData.txt" ] && echo exists || echo absent)" "absent"
check "still running" "$(app_alive)" "alive"
dismiss_box
stop_app
# With a data file the start-up has nothing to change; the first event cannot be saved.
printf '==HomeVessel==\r\nSloop\r\n==HomeDmg==\r\n5000000\r\n==HDRepair==\r\n:HMHT:\r\n' >"$readonly_dir/KeelData.txt"
chmod a+r "$readonly_dir/KeelData.txt"
before=$(md5sum <"$readonly_dir/KeelData.txt")
start_in "$readonly_dir" "${as_nobody[@]}"
sleep 1
check "a start-up that changes nothing writes nothing" "$(box_state)" "closed"
click_at 77 42
check_soon "the failed save of an event is reported" "open" box_state
check "the file is untouched" "$(md5sum <"$readonly_dir/KeelData.txt")" "$before"
check "still running" "$(app_alive)" "alive"
dismiss_box
check "still running after the box" "$(app_alive)" "alive"
stop_app
# A data file the user may write, in the folder that refuses new files: saved in place.
chown nobody "$readonly_dir/KeelData.txt"
inode=$(stat -c %i "$readonly_dir/KeelData.txt")
start_in "$readonly_dir" "${as_nobody[@]}"
click_at 77 42
check_soon "a writable file in a read-only folder is saved in place" "7000000" data_value_in "$readonly_dir"
check "no error box" "$(box_state)" "closed"
check "the same file" "$(stat -c %i "$readonly_dir/KeelData.txt")" "$inode"
stop_app
rm -rf "$readonly_dir"

echo "== a read-only data file in a folder the user may write"
open_dir=$(mktemp -d /tmp/brinecount-open.XXXXXX)
cp -r "$sample"/. "$open_dir"/
printf '==HomeVessel==\r\nSloop\r\n==HomeDmg==\r\n5000000\r\n==HDRepair==\r\n:HMHT:\r\n' >"$open_dir/KeelData.txt"
touch -d '1 hour ago' "$open_dir/KeelData.txt"
chmod 0444 "$open_dir/KeelData.txt"
chmod -R a+rX "$open_dir"
chmod 0777 "$open_dir"
start_in "$open_dir" "${as_nobody[@]}"
check_read_only_save "$open_dir"
stop_app
# The other user's command-route folder, which the program made for it.
rm -rf "$open_dir" "$nobody_home" "/tmp/brinecount-$(id -u nobody)"

exit $((failures > 0))
