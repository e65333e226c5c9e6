#!/usr/bin/env bash
# Beside the game: a window switch to the tally hidden or shown while it follows the game
# (Openbox on Xvfb), and a damage change to the first sample of its sound cue (a private
# PulseAudio server's null sink, recorded).
#   usage: bench/beside_the_game.sh BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
source "$root/tests/endtoend/xvfb-session.sh" "$root/sample"
source "$root/tests/endtoend/game-session.sh" "$build/tests"
browser=$(stand_in "$work/browser.txt" Browser)

echo "== following the game: a window switch to the tally hidden, and back (20 switches, Openbox)"
mkdir -p "$XDG_CONFIG_HOME/brinecount"
printf '[follow]\ngame=Game\n' >"$XDG_CONFIG_HOME/brinecount/brinecount.ini"
activate_game
start_app "$build/brinecount"
"$build/bench/follow-latency" "$(main_window)" "$game" "$browser" 20
stop_app

echo "== --send lock until a click on the tally goes to the window below, and --send unlock until"
echo "   it is the tally's again (20 of each, Openbox, the game's window under the tally)"
printf '[hotkeys]\nunlock=Ctrl+Alt+U\n' >"$XDG_CONFIG_HOME/brinecount/brinecount.ini"
xdotool windowmove "$game" 0 0 windowsize "$game" 600 380
start_app "$build/brinecount"
xdotool windowraise "$(main_window)"
sleep 0.5
"$build/bench/lock-latency" "$(main_window)" "$build/brinecount" "$work" 20
stop_app

echo "== a damage change (the data file's save) to the cue's first sample (10 crossings of 60 %)"
source "$root/tests/endtoend/pulse-session.sh"
printf '[sound]\ncues=true\n' >"$XDG_CONFIG_HOME/brinecount/brinecount.ini"
start_app "$build/brinecount"
# The recording's clock: the wall time of its first bytes, less what they hold (the monitor's
# own latency, 10 ms asked for, counts against the cue).
send() { (cd "$work" && "$build/brinecount" --send "$1") >/dev/null; }
parec -d cues.monitor --format=s16le --rate=22050 --channels=1 --raw --latency-msec=10 \
    >"$work/latency.raw" &
record_pid=$!
origin=$(python3 - "$work/latency.raw" <<'ORIGIN'
import os, sys, time
while os.path.getsize(sys.argv[1]) == 0:
    time.sleep(0.0005)
now = time.time()
print("%.6f" % (now - os.path.getsize(sys.argv[1]) / 2 / 22050))
ORIGIN
)
sleep 0.5
: >"$work/saves"
for _ in $(seq 10); do
    send reset
    for _ in $(seq 5); do send own-hit; done  # 50 % of the sample's maximum: no cue yet
    send own-hit
    stat -c %.9Y "$work/KeelData.txt" >>"$work/saves"
    sleep 0.7
done
stop_recording
python3 - "$work/latency.raw" "$origin" "$work/saves" <<'MEASURE'
import struct, sys
data = open(sys.argv[1], "rb").read()
samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
# Onsets: the first loud sample after 50 ms of quiet.
onsets, quiet = [], 10**9
for i, x in enumerate(samples):
    if abs(x) >= 2000:
        if quiet >= 1102:
            onsets.append(i / 22050)
        quiet = 0
    else:
        quiet += 1
origin = float(sys.argv[2])
saves = [float(line) for line in open(sys.argv[3])]
if len(onsets) != len(saves):
    print("expected a cue per crossing, heard %d for %d crossings" % (len(onsets), len(saves)))
    sys.exit(1)
late = sorted(1000 * (origin + cue - saved) for saved, cue in zip(saves, onsets))
print("cue after the save: median %.1f ms, max %.1f ms" % (late[len(late) // 2], late[-1]))
MEASURE
echo "== a quick fight: an event every 0.35 s, five cues due a round, each event to its cue's first"
echo "   sample (4 rounds)"
python3 "$root/bench/cue_latency.py" "$build/brinecount" "$work" "$XDG_STATE_HOME/brinecount" 4
stop_app
