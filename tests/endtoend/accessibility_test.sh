#!/usr/bin/env bash
# The window as a screen reader sees it, through AT-SPI on a session bus of its own: every
# control that shows is named with a fitting role, a button's Press action records as a click
# does, and the figures and gauges read, and announce, what they show.
#   usage: accessibility_test.sh PROGRAM SAMPLE_DIR
if [ -z "${BRINECOUNT_OWN_BUS:-}" ]; then
    # The bus daemons' chatter (an fd limit, the registry starting) left out.
    BRINECOUNT_OWN_BUS=1 dbus-run-session -- "$0" "$@" 2>&1 | grep -v '^dbus-daemon\|^SpiRegistry'
    exit "${PIPESTATUS[0]}"
fi
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/xvfb-session.sh" "$2"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Debian's own python, which has the AT-SPI bindings.
probe() { /usr/bin/python3 "$here/atspi_probe.py" "$@"; }

start_app "$program"

# --- 1. Every control that shows: named, with a fitting role; nothing unnamed left ------------
if ! controls=$(probe list); then
    echo "FAILED: a control without a name or a role (above)"
    failures=$((failures + 1))
fi
check "the controls a reader finds" "$(sort <<<"$controls")" "$(sort "$here/accessible-controls.txt")"

# --- 2. Press runs the button's action; the figures that changed are announced ----------------
damage=$(data_value "==HomeDmg==")
check "an own hit pressed by a reader announces the own figures" "$(probe hear 'Your ship: hit by a ball')" \
    "$(printf "Your ship's damage\nYour ship's gauge")"
check "and is recorded in the data file" "$(data_value "==HomeDmg==")" "2000000"
check "the gauge reads its damage" "$(probe read "Your ship's gauge")" \
    "$(printf '10%% of the sinking maximum, 16%% of the melee maximum\t10')"
check "the readout reads as shown" "$(probe read "Your ship's damage")" "1.0"
check "a list reads its vessel" "$(probe read "Enemy vessel")" "Sloop"

# --- 3. A take-over of another program's change is announced as well -------------------------
(sleep 0.5 && rename_damage "$work/KeelData.txt" 10000000) &
check "a take-over is announced" "$(probe hear '')" "$(printf "Your ship's damage\nYour ship's gauge")"
check "and read" "$(probe read "Your ship's gauge")" \
    "$(printf '50%% of the sinking maximum, 83%% of the melee maximum\t50')"
check "the press changed the damage it was" "$([ "$damage" != "2000000" ] && echo changed)" "changed"

stop_app
exit $((failures > 0))
