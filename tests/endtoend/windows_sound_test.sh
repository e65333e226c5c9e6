#!/usr/bin/env bash
# The Windows program's sound cues under Wine, whose PulseAudio driver plays into the test's own
# null sink: --send drives each ship across its melee and sinking maximum, and the recording
# must hold the four cues in order, told by their tones and pulses.
#   usage: windows_sound_test.sh EXE SAMPLE_DIR WINEPREFIX
exe=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh" "$2"
source "$(dirname "$0")/pulse-session.sh"
export WINEPREFIX=$3 WINEDEBUG=-all
program=(/usr/lib/wine/wine64 "$exe")
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w 2>/dev/null || true
settings=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming)/Brinecount
mkdir -p "$settings"
printf '[sound]\r\ncues=true\r\n' >"$settings/brinecount.ini"

send() {  # a failed send is told with the client's own words
    local said
    said=$(cd "$work" && "${program[@]}" --send "$1" 2>&1) ||
        check "--send $1" "failed: $(tr -d '\r' <<<"$said")" "0"
}

start_in "$work" "${program[@]}"
# Wine opens its sound driver at the first sound: a cue played before it is up is lost, so a
# first crossing, not recorded, brings it up.
for k in $(seq 6); do send own-hit; done
sleep 2
record "$work/on.raw"
send reset
sleep 0.6
for k in $(seq 12); do send own-hit; done
for k in $(seq 12); do send enemy-hit; done
sleep 0.6
stop_recording
check "the four cues, in order" "$(cues_in "$work/on.raw" | tr '\n' ',')" \
    "440 Hz 1,330 Hz 2,880 Hz 1,1320 Hz 2,"
stop_app
rm -f "$settings/brinecount.ini"
/usr/lib/wine/wineserver -k 2>/dev/null || true

exit $((failures > 0))
