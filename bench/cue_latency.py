#!/usr/bin/env python3
"""The delay from an event to its sound cue's first sample: the quick fight of the sound test
(an event every 0.35 s, five cues due) played ROUNDS times against a running tally with cues on.
An event's time is when the tally appends it to its kept battle (inotify on the state folder),
at the end of the event's handler; a cue's first sample is when its first loud sample arrives
from the null sink's monitor (parec at 5 ms latency), the monitor's path included.
    usage: cue_latency.py PROGRAM WORK_FOLDER STATE_FOLDER [ROUNDS]
(run inside the test sessions: Xvfb, and PulseAudio with its "cues" null sink)"""
import ctypes
import os
import struct
import subprocess
import sys
import threading
import time

RATE = 22050
LOUD = 1000

program, work, state = sys.argv[1], sys.argv[2], sys.argv[3]
rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 4

events = []  # times the kept battle changed
onsets = []  # times a cue's first loud sample arrived
stop = threading.Event()


def watch():
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    fd = libc.inotify_init1(os.O_NONBLOCK)
    libc.inotify_add_watch(fd, state.encode(), 0x2 | 0x80 | 0x100)  # modify, moved to, create
    while not stop.is_set():
        try:
            data = os.read(fd, 4096)
        except BlockingIOError:
            time.sleep(0.0005)
            continue
        now = time.monotonic()
        at = 0
        while at + 16 <= len(data):
            length = struct.unpack_from("iIII", data, at)[3]
            name = data[at + 16:at + 16 + length].rstrip(b"\0")
            if name.endswith(b".battle"):
                events.append(now)
            at += 16 + length


def listen():
    parec = subprocess.Popen(["parec", "-d", "cues.monitor", "--format=s16le", "--rate=22050",
                              "--channels=1", "--raw", "--latency-msec=5"], stdout=subprocess.PIPE)
    quiet_since = time.monotonic()
    loud = False
    while not stop.is_set():
        chunk = parec.stdout.read1(4096)
        now = time.monotonic()
        samples = struct.unpack("<%dh" % (len(chunk) // 2), chunk[: len(chunk) // 2 * 2])
        first = next((i for i, x in enumerate(samples) if abs(x) >= LOUD), None)
        if first is not None:
            if not loud and now - quiet_since > 0.15:
                # The loud sample arrived before the rest of the chunk read with it.
                onsets.append(now - (len(samples) - first) / RATE)
            loud = True
        else:
            if loud:
                quiet_since = now
            loud = False
    parec.terminate()


threads = [threading.Thread(target=watch), threading.Thread(target=listen)]
for t in threads:
    t.start()
time.sleep(1)


def send(action):
    subprocess.run([program, "--send", action], cwd=work, stdout=subprocess.DEVNULL, check=True)
    time.sleep(0.35)


for _ in range(rounds):
    send("reset")
    time.sleep(1)
    for action in ["own-rock"] * 20 + ["enemy-rock"] * 20 + ["undo-own", "undo-own",
                                                             "own-rock", "own-rock"]:
        send(action)
    time.sleep(1)
stop.set()
for t in threads:
    t.join()

# Each cue against the event nearest it: the tally plays a cue and writes the event's journal
# line within the same handler, so the sound may reach the monitor just before the line's write
# is seen (a delay below 0, counted as 0).
delays = []
for onset in onsets:
    if events:
        nearest = min(events, key=lambda e: abs(e - onset))
        if abs(nearest - onset) < 0.3:
            delays.append(max(0.0, (onset - nearest) * 1000))
delays.sort()
due = 5 * rounds
if not delays:
    print("cues heard: 0 of %d" % due)
    sys.exit(1)
p99 = delays[min(len(delays) - 1, int(round(0.99 * (len(delays) - 1))))]
print("event to its cue's first sample: %d of %d cues heard; median %.1f ms, p99 %.1f ms, "
      "most %.1f ms (goal: every cue within 50 ms)" %
      (len(delays), due, delays[len(delays) // 2], p99, delays[-1]))
