#!/usr/bin/env python3
"""The sound cues heard in a recording: raw 16-bit mono samples at 22050 Hz in, one line per cue
out, in order: its tone (330, 440, 880 or 1320 Hz), the number of its pulses and the second it
starts at. Silence prints nothing.
    usage: cue_tones.py RECORDING.raw"""
import math
import struct
import sys

RATE = 22050
FRAME = 441  # 20 ms
TONES = (330, 440, 880, 1320)


def power(frame, tone):
    """Goertzel's power of one tone in a frame."""
    k = 2 * math.cos(2 * math.pi * tone / RATE)
    s1 = s2 = 0.0
    for x in frame:
        s1, s2 = x + k * s1 - s2, s1
    return s1 * s1 + s2 * s2 - k * s1 * s2


def main():
    data = open(sys.argv[1], "rb").read()
    samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
    # Each frame: the loudest tone, or None when the frame is quiet.
    frames = []
    for start in range(0, len(samples) - FRAME + 1, FRAME):
        frame = samples[start:start + FRAME]
        # A frame a tone only partly fills (where it starts or ends) tells no tone apart: its
        # few cycles spread over every frequency.
        if sum(1 for x in frame if abs(x) >= 1000) < FRAME * 0.6:
            frames.append(None)
            continue
        frames.append(max(TONES, key=lambda t: power(frame, t)))
    # Runs of one tone; a gap of up to 100 ms between two runs of a tone joins them into one
    # cue's pulses.
    cues = []
    index = 0
    while index < len(frames):
        tone = frames[index]
        if tone is None:
            index += 1
            continue
        start = index
        pulses = 1
        end = index
        while end < len(frames) and frames[end] == tone:
            end += 1
        while True:
            gap = end
            while gap < len(frames) and frames[gap] is None and gap - end < 5:
                gap += 1
            if gap < len(frames) and frames[gap] == tone and gap > end:
                pulses += 1
                end = gap
                while end < len(frames) and frames[end] == tone:
                    end += 1
            else:
                break
        cues.append("%d Hz %d %.2f" % (tone, pulses, start * FRAME / RATE))
        index = end
    print("\n".join(cues))


main()
