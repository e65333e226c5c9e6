#!/usr/bin/env bash
# The built program in a real X window: placement, title, stay-on-top, fixed size, and a click.
#   usage: real_window_test.sh PROGRAM SAMPLE_DIR
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh" "$2"

start_app "$program"
check "title" "$(xdotool getwindowname "$window")" "Brinecount"
geometry=$(xwininfo -id "$window")
check "left" "$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")" "89"
check "top" "$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")" "59"
check "width" "$(awk '/Width:/ {print $2}' <<<"$geometry")" "213"
check "height" "$(awk '/Height:/ {print $2}' <<<"$geometry")" "89"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
check "minimum size" "$(grep -o 'minimum size: [0-9]* by [0-9]*' <<<"$hints")" "minimum size: 213 by 89"
check "maximum size" "$(grep -o 'maximum size: [0-9]* by [0-9]*' <<<"$hints")" "maximum size: 213 by 89"
state=$(xprop -id "$window" _NET_WM_STATE)
check "asks to stay on top" "$(grep -c '_NET_WM_STATE_ABOVE' <<<"$state")" "1"

icon=$(xprop -id "$window" _NET_WM_ICON)
check "has its icon" "$(grep -oE '(16 x 16|32 x 32)' <<<"$icon" | sort | tr '\n' ' ')" "16 x 16 32 x 32 "

# With nothing turned on, the parts that are optional are not loaded: neither the cues' module
# and Qt Multimedia, nor the feed's network, nor an image plugin (the pictures are all PNGs).
loaded=$(grep -oE '[^/]+\.so[.0-9]*$' "/proc/$app_pid/maps" | sort -u)
check "nothing optional loaded" \
    "$(grep -E 'brinecount-cues|Qt6Multimedia|Qt6Network|libqjpeg|libqgif|libqico|libjpeg' <<<"$loaded")" ""

# A left click on the own-hit button reaches its handler, which writes the data file.
check_soon "data file created" "0" data_value "==HomeDmg=="
click_at 77 42
check_soon "damage written" "2000000" data_value "==HomeDmg=="
check "log written" "$(data_value "==HDRepair==")" ":HMHT:"

exit $failures
