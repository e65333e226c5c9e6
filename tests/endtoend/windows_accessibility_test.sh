#!/usr/bin/env bash
# The Windows window as a Windows screen reader sees it, through Microsoft Active Accessibility
# from a probe process in the same Wine prefix: the client area's children are the controls of
# the Linux window's reading, named alike; Press records as a click does; the figures read and
# announce what they show, an event's and another program's change alike.
#   usage: windows_accessibility_test.sh EXE PROBE SAMPLE_DIR WINEPREFIX
exe=$(realpath "$1")
probe_exe=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
source "$here/xvfb-session.sh" "$3"
export WINEPREFIX=$4 WINEDEBUG=-all
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w 2>/dev/null || true
rm -f "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Brinecount/brinecount.ini
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/Brinecount
probe() { /usr/lib/wine/wine64 "$probe_exe" "$@" </dev/null | tr -d '\r'; }

start_in "$work" /usr/lib/wine/wine64 "$exe"

# The client area itself stands for the Linux window's panel.
if ! controls=$(probe list); then
    echo "FAILED: a control without a name or a role (above)"
    failures=$((failures + 1))
fi
check "the controls a reader finds" "$(sort <<<"$controls")" \
    "$(grep -v '^panel' "$here/accessible-controls.txt" | sort)"
check "an own hit pressed by a reader announces the own figures" \
    "$(probe hear 'Your ship: hit by a ball' | sort)" "$(printf "Your ship's damage\nYour ship's gauge")"
check_soon "and is recorded in the data file" "2000000" data_value "==HomeDmg=="
check "the gauge reads its damage" "$(probe read "Your ship's gauge")" \
    "10% of the sinking maximum, 16% of the melee maximum"
check "the readout reads as shown" "$(probe read "Your ship's damage")" "1.0"
check "a list reads its vessel" "$(probe read "Enemy vessel")" "Sloop"
# Another program's change, taken over by the poll, is announced as well.
(sleep 0.5 && rename_damage "$work/KeelData.txt" 10000000) &
check "a take-over is announced" "$(probe hear '' | sort)" "$(printf "Your ship's damage\nYour ship's gauge")"
check "and read" "$(probe read "Your ship's gauge")" \
    "50% of the sinking maximum, 83% of the melee maximum"

stop_app
/usr/lib/wine/wineserver -k 2>/dev/null || true
exit $((failures > 0))
