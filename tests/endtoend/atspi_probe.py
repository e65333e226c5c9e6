#!/usr/bin/python3
"""Looks at the running Brinecount window as a screen reader does, through AT-SPI.

  atspi_probe.py list         every showing control as "role<TAB>name", with "<TAB>read-only"
                              for what a reader cannot change, in tree order; exits 1
                              when one has no name, a role that says nothing (filler, unknown),
                              or is a push button without a Press action
  atspi_probe.py press NAME   runs the Press action of the button of that name
  atspi_probe.py read NAME    the control's text, and its value when it has one
  atspi_probe.py hear NAME    presses that button ("" presses none) and prints, once each, the
                              names of the controls whose text or value change was announced
                              within 2 s
"""
import sys
import time

import pyatspi

SILENT_ROLES = {"filler", "unknown", "invalid", "redundant object"}


def application():
    """The window, waited for while the program joins the bus, for at most 10 s."""
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            for child in app or []:
                if child is not None and child.name == "Brinecount":
                    return child
        time.sleep(0.1)
    sys.exit("no Brinecount window on the accessibility bus")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node):
    for child in node:
        if child is not None and showing(child):
            yield child
            yield from walk(child)


def named(name):
    for node in walk(application()):
        if node.name == name:
            return node
    sys.exit(f"no control named {name!r}")


def list_controls():
    faults = 0
    for node in walk(application()):
        role = node.getRoleName()
        read_only = node.getState().contains(pyatspi.STATE_READ_ONLY)
        print(f"{role}\t{node.name}" + ("\tread-only" if read_only else ""))
        if not node.name or role in SILENT_ROLES:
            print(f"  ^ unnamed or without a role", file=sys.stderr)
            faults += 1
        if role == "push button":
            action = node.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            if "Press" not in names and "press" not in names:
                print(f"  ^ no Press action: {names}", file=sys.stderr)
                faults += 1
    return 1 if faults else 0


def press(name):
    action = named(name).queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return 0
    sys.exit(f"{name!r} has no Press action")


def read(name):
    node = named(name)
    text = node.queryText()
    line = text.getText(0, text.characterCount)
    try:
        line += f"\t{node.queryValue().currentValue:g}"
    except NotImplementedError:
        pass
    print(line)
    return 0


def hear(name):
    from gi.repository import GLib

    heard = []

    def changed(event):
        if event.source is not None and event.source.name not in heard:
            heard.append(event.source.name)

    for kind in ("object:text-changed", "object:property-change:accessible-value"):
        pyatspi.Registry.registerEventListener(changed, kind)
    if name:
        GLib.timeout_add(300, lambda: press(name) and False)
    GLib.timeout_add(2300, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    for control in heard:
        print(control)
    return 0


if __name__ == "__main__":
    command = sys.argv[1] if len(sys.argv) > 1 else "list"
    if command == "list":
        sys.exit(list_controls())
    if command == "press":
        sys.exit(press(sys.argv[2]))
    if command == "hear":
        sys.exit(hear(sys.argv[2]))
    if command == "read":
        sys.exit(read(sys.argv[2]))
    sys.exit(__doc__)
