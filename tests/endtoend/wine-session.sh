# Sourced by the tests of the Windows window under Wine, after xvfb-session.sh: the prefix,
# the program, a Wine server bound to this session's display, and the lists as a player opens
# them.   usage: source wine-session.sh EXE WINEPREFIX   (sets program)
export WINEPREFIX=$2 WINEDEBUG=-all
program=(/usr/lib/wine/wine64 "$1")
# Wine's desktop process stays bound to the display of the session that started it; one left
# from an earlier session, whose display is gone, would refuse this session's first window.
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w 2>/dev/null || true

# The Win32 list opens below its field, one entry every 12 pixels.
choose_in_win_list() {  # x, entry
    click_at "$1" 76
    sleep 0.6
    click_at "$1" $((93 + 12 * $2))
    sleep 0.4
}
