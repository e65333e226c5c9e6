#!/usr/bin/env bash
# The Windows program under Wine, clicked as a player clicks it: the time from an XTest click on
# own hit to the first changed pixel of the home gauge (click-latency, 200 clicks), and the
# bytes copied to the screen per click: Wine names each flush of the window's surface to the X
# server and its bounds (WINEDEBUG=trace+bitblt), summed over 20 clicks at 4 bytes a pixel.
#   usage: bench/windows_clicks.sh BUILD EXE   (BUILD: the Linux build with bench/click-latency)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
exe=$(realpath "$2")
source "$root/tests/endtoend/xvfb-session.sh" "$root/sample"
source "$root/tests/endtoend/wine-session.sh" "$exe" "$build/wine"
"$root/tests/win/wine_ready.sh" "$WINEPREFIX" >/dev/null

start_in "$work" "${program[@]}"
printf "click to pixel under Wine     "
"$build/bench/click-latency" "$(main_window)" "$work/KeelData.txt" 200
stop_app

WINEDEBUG=trace+bitblt start_in "$work" "${program[@]}"
face=$(main_window)
sleep 1
first=$(($(wc -l <"$work/.app.log") + 1))
clicks=20
"$build/bench/click-latency" "$face" "$work/KeelData.txt" "$clicks" >/dev/null
sleep 0.5
tail -n +"$first" "$work/.app.log" | grep 'x11drv_surface_flush flushing' |
    sed -E 's/.*bounds \(([0-9]+),([0-9]+)\)-\(([0-9]+),([0-9]+)\).*/\1 \2 \3 \4/' |
    awk -v clicks="$clicks" '{ pixels += ($3 - $1) * ($4 - $2); flushes++ }
        END { printf "copied to the screen per click: %.0f bytes in %.1f flushes (the face is %d bytes)\n",
                     4 * pixels / clicks, flushes / clicks, 4 * 213 * 89 }'
stop_app
