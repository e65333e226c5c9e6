#!/usr/bin/env python3
"""Fails on any #include in src/ that points up the layers, naming the file and line.

The layers, lowest first; a folder includes its own files and those of lower layers only:
    text -> io -> model -> face -> datafile, gauge, history, report -> battle -> action
    -> command -> feed, route -> remote -> shell -> app, win
usage: check_layers.py [SOURCE_ROOT]   (default: the src folder beside this script's folder)
"""
import pathlib
import re
import sys

LAYERS = [["text"], ["io"], ["model"], ["face"], ["datafile", "gauge", "history", "report"], ["battle"], ["action"], ["command"],
          ["feed", "route"], ["remote"], ["shell"], ["app", "win"]]
LEVEL = {folder: level for level, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/[^"]+"')


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        pathlib.Path(__file__).resolve().parent.parent / "src")
    faults = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or len(path.relative_to(root).parts) < 2:
            continue
        folder = path.relative_to(root).parts[0]
        if folder not in LEVEL:
            faults.append(f"{path.relative_to(root)}: a folder of no layer ({folder})")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or match.group(1) not in LEVEL or match.group(1) == folder:
                continue
            if LEVEL[match.group(1)] >= LEVEL[folder]:
                faults.append(f"{path.relative_to(root)}:{number}: includes {match.group(1)}/, "
                              f"which is not below {folder}/")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} upward includes" if faults else "the layers include downward only")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
