#!/usr/bin/env python3
"""Fails on any source file in src/ over 400 lines, naming it: a file that long holds more
than one job and is split.
usage: check_sizes.py [SOURCE_ROOT]   (default: the src folder beside this script's folder)
"""
import pathlib
import sys

LIMIT = 400


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        pathlib.Path(__file__).resolve().parent.parent / "src")
    long_files = []
    for path in sorted(root.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            lines = len(path.read_text(errors="replace").splitlines())
            if lines > LIMIT:
                long_files.append(f"{path.relative_to(root)}: {lines} lines")
    for line in long_files:
        print(line)
    print(f"{len(long_files)} files over {LIMIT} lines" if long_files
          else f"every source file is {LIMIT} lines or fewer")
    return 1 if long_files else 0


if __name__ == "__main__":
    sys.exit(main())
