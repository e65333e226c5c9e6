#!/usr/bin/env bash
# The sound cues as a player hears them: a private PulseAudio server's null sink is recorded
# while --send drives each ship across its melee and sinking maximum; the recording must hold
# the four cues in order, each told by its tone and pulses, and nothing with cues off.
#   usage: sound_test.sh PROGRAM SAMPLE_DIR
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh" "$2"
source "$(dirname "$0")/pulse-session.sh"

send() {
    (cd "$work" && "$program" --send "$1") >/dev/null || check "--send $1" "failed" "0"
    sleep 0.6  # a cue ends before the next can start
}

# Every ship from no damage to beyond its maximum, one hit at a time.
sink_both() {
    local k
    send reset
    for k in $(seq 12); do send own-hit; done
    for k in $(seq 12); do send enemy-hit; done
}

mkdir -p "$XDG_CONFIG_HOME/brinecount"
printf '[sound]\ncues=true\n' >"$XDG_CONFIG_HOME/brinecount/brinecount.ini"
start_app "$program"
record "$work/on.raw"
sink_both
stop_recording
check "the four cues, in order" "$(cues_in "$work/on.raw" | tr '\n' ',')" \
    "440 Hz 1,330 Hz 2,880 Hz 1,1320 Hz 2,"
check "no sound error" "$(grep -c 'sound' "$work/.app.log" || true)" "0"
sunk=$(data_value "==HomeDmg==")

# An undo below the melee maximum, and the hit that crosses it again, plays it again.
record "$work/again.raw"
send reset
for k in $(seq 7); do send own-hit; done
send undo-own
send undo-own
send own-hit
send own-hit
stop_recording
check "a crossing after an undo plays again" "$(cues_in "$work/again.raw" | tr '\n' ',')" \
    "440 Hz 1,440 Hz 1,"

# The same cue time after time: each crossing is heard (a played sound effect may stall).
record "$work/repeated.raw"
for k in $(seq 6); do
    for action in reset own-hit own-hit own-hit own-hit own-hit; do
        (cd "$work" && "$program" --send "$action") >/dev/null || check "--send $action" "failed" "0"
    done
    check "below the melee maximum before crossing $k" "$(data_value "==HomeDmg==")" "10000000"
    send own-hit
    sleep 0.6
done
stop_recording
check "six crossings, six cues" "$(cues_in "$work/repeated.raw" | tr '\n' ',')" \
    "440 Hz 1,440 Hz 1,440 Hz 1,440 Hz 1,440 Hz 1,440 Hz 1,"

# A quick fight: an event every 0.35 s, five cues due among them, each heard in its turn.
quick() {
    (cd "$work" && "$program" --send "$1") >/dev/null || check "--send $1" "failed" "0"
    sleep 0.35
}
send reset
record "$work/quick.raw"
for k in $(seq 20); do quick own-rock; done
for k in $(seq 20); do quick enemy-rock; done
for action in undo-own undo-own own-rock own-rock; do quick "$action"; done
stop_recording
check "a quick fight: every due cue, in order" "$(cues_in "$work/quick.raw" | tr '\n' ',')" \
    "440 Hz 1,330 Hz 2,880 Hz 1,1320 Hz 2,330 Hz 2,"
stop_app

# Off: the same fight is silent. A start over a damaged ship plays nothing either.
printf '[sound]\ncues=false\n' >"$XDG_CONFIG_HOME/brinecount/brinecount.ini"
start_app "$program"
record "$work/off.raw"
sink_both
stop_recording
check "cues off: silence" "$(cues_in "$work/off.raw")" ""
stop_app
printf '[sound]\ncues=true\n' >"$XDG_CONFIG_HOME/brinecount/brinecount.ini"
record "$work/start.raw"
start_app "$program"
stop_recording
check "the start over a sunk ship: silence" "$(cues_in "$work/start.raw")" ""
stop_app

# No sound server at all: the tally works, with one line on standard error and no box.
kill "$pulse_pid" 2>/dev/null
wait "$pulse_pid" 2>/dev/null || true
pulse_pid=""
start_app "$program"
send reset
for k in $(seq 12); do send own-hit; done
check_soon "the hits are written without sound" "$sunk" data_value "==HomeDmg=="
check "no box" "$(box_state)" "closed"
check "at most one note on standard error" "$(grep -c 'sound cues are not played' "$work/.app.log" || true)" "1"
stop_app

exit $((failures > 0))
