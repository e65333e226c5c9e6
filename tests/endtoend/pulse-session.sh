# Sourced after xvfb-session.sh by the sound tests: a PulseAudio server of the test's own, whose
# one sink is a null sink ("cues", 22050 Hz mono), reached through a private socket; `record`
# and `stop_recording` capture what it plays.
pulse_pid=""
record_pid=""
mkdir -p "$work/.pulse"
export PULSE_RUNTIME_PATH="$work/.pulse" PULSE_STATE_PATH="$work/.pulse"
export PULSE_SERVER="unix:$work/.pulse/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --use-pid-file=no \
    -L "module-null-sink sink_name=cues rate=22050 channels=1" \
    -L "module-native-protocol-unix socket=$work/.pulse/native auth-anonymous=1" \
    >"$work/.pulse/log" 2>&1 &
pulse_pid=$!
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start"; cat "$work/.pulse/log"; exit 1; }

pulse_cleanup() {
    [ -n "$record_pid" ] && kill "$record_pid" 2>/dev/null || true
    [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null || true
    cleanup
}
trap pulse_cleanup EXIT

record() {  # file
    parec -d cues.monitor --format=s16le --rate=22050 --channels=1 --raw --latency-msec=50 >"$1" &
    record_pid=$!
    sleep 0.5
}

stop_recording() {
    sleep 1
    kill "$record_pid" 2>/dev/null || true
    wait "$record_pid" 2>/dev/null || true
    record_pid=""
}

# The cues in a recording, one "TONE Hz PULSES" line each, without their times.
cues_in() {  # recording
    python3 "$(dirname "${BASH_SOURCE[0]}")/cue_tones.py" "$1" | cut -d' ' -f1-3
}
