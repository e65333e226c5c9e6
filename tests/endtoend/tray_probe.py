#!/usr/bin/python3
"""Looks at the tray as a StatusNotifierItem host does, on the session bus.

  tray_probe.py items          the items the watcher holds, one "bus/path" a line
  tray_probe.py menu           the first item's menu as the host gets it after AboutToShow,
                               one entry a line ("-" a separator, two spaces a level,
                               " [x]" a check mark)
  tray_probe.py choose LABEL   clicks the first item's entry of that label (top level)
  tray_probe.py activate       a left click on the first item
"""
import sys

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(name, path, interface, method, args, reply):
    return bus.call_sync(name, path, interface, method, args, GLib.VariantType(reply),
                         Gio.DBusCallFlags.NONE, 5000, None).unpack()


def prop(name, path, interface, key):
    return call(name, path, "org.freedesktop.DBus.Properties", "Get",
                GLib.Variant("(ss)", (interface, key)), "(v)")[0]


def items():
    return list(prop(WATCHER, "/StatusNotifierWatcher", WATCHER, "RegisteredStatusNotifierItems"))


def first_item():
    found = items()
    if not found:
        sys.exit("no item")
    entry = found[0]
    # An item is registered as "bus/path" or by its bus name alone, at the usual path.
    name, _, path = entry.partition("/")
    return name, "/" + path if path else "/StatusNotifierItem"


def layout():
    name, path = first_item()
    menu = prop(name, path, ITEM, "Menu")
    call(name, menu, MENU, "AboutToShow", GLib.Variant("(i)", (0,)), "(b)")
    _, root = call(name, menu, MENU, "GetLayout",
                   GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))")
    return name, menu, root


def entries(node, depth=0):
    for child in node[2]:
        ident, props, children = child
        if not props.get("visible", True):
            continue
        label = props.get("label", "").replace("&&", "\0").replace("&", "").replace("\0", "&")
        if props.get("type") == "separator":
            label = "-"
        mark = " [x]" if props.get("toggle-state") == 1 else ""
        yield ident, "  " * depth + label + mark
        yield from entries(child, depth + 1)


def main():
    what = sys.argv[1]
    if what == "items":
        print("\n".join(items()))
    elif what == "menu":
        _, _, root = layout()
        print("\n".join(text for _, text in entries(root)))
    elif what == "choose":
        name, menu, root = layout()
        for ident, text in entries(root):
            if text == sys.argv[2]:
                call(name, menu, MENU, "Event",
                     GLib.Variant("(isvu)", (ident, "clicked", GLib.Variant("i", 0), 0)), "()")
                return
        sys.exit("no entry " + sys.argv[2])
    elif what == "activate":
        name, path = first_item()
        call(name, path, ITEM, "Activate", GLib.Variant("(ii)", (10, 10)), "()")


main()
