#!/usr/bin/env python3
"""Another program writing a file slowly, as scripts and editors do.

usage: slow_writer.py PATTERN FILE NEW_CONTENT_FILE [STARTED_FILE]
  line_by_line  truncates the file, then writes one line every 3 ms
  two_writes    edits the file in place (same size) in two writes 8 ms apart
  pause         truncates, writes the first 16 lines, pauses 1.5 s, writes the rest
STARTED_FILE is created once the first write is done, so that a test can act mid-write.
"""
import sys
import time

pattern, path, source = sys.argv[1:4]
started = sys.argv[4] if len(sys.argv) > 4 else None
new = open(source, "rb").read()
lines = new.splitlines(keepends=True)


def first_write_done():
    if started:
        open(started, "w").close()


if pattern == "line_by_line":
    with open(path, "wb", buffering=0) as f:
        for number, line in enumerate(lines):
            f.write(line)
            if number == 0:
                first_write_done()
            time.sleep(0.003)
elif pattern == "two_writes":
    half = len(new) // 2
    with open(path, "r+b", buffering=0) as f:
        f.write(new[:half])
        first_write_done()
        time.sleep(0.008)
        f.write(new[half:])
        f.truncate(len(new))
elif pattern == "pause":
    with open(path, "wb", buffering=0) as f:
        f.write(b"".join(lines[:16]))
        first_write_done()
        time.sleep(1.5)
        f.write(b"".join(lines[16:]))
else:
    sys.exit("unknown pattern " + pattern)
