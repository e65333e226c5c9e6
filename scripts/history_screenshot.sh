#!/usr/bin/env bash
# Makes docs/history.png: three fights played through --send in a sample folder under Xvfb, the
# history page written with --history html and photographed by headless Chromium (about a
# minute and a half).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program="$root/build/brinecount"
source "$root/tests/endtoend/xvfb-session.sh" "$root/sample"
fight() {  # own vessel, then the actions
    local vessel=$1
    shift
    sed -i "2s/.*/$vessel\r/" "$work/KeelData.txt"
    (cd "$work" && "$program" --send reread)
    local action
    for action in "$@" reset; do
        (cd "$work" && "$program" --send "$action")
        sleep 1.2
    done
}
start_app "$program"
fight "Merch Brig" own-hit enemy-hit enemy-hit own-rock enemy-hit ram enemy-hit own-hit \
    enemy-hit enemy-hit enemy-rock undo-own enemy-hit enemy-hit score
fight "War Frigate" enemy-hit own-hit own-hit own-hit enemy-hit own-rock own-hit own-hit ram \
    own-hit enemy-hit own-hit own-hit undo-own own-hit score
fight "Cutter" own-hit enemy-hit own-hit enemy-hit enemy-hit own-hit enemy-rock enemy-hit \
    own-hit enemy-hit ram enemy-hit enemy-hit score
stop_app
page=$("$program" --history html)
chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$work/.chromium" --window-size=1280,1180 \
    --screenshot="$root/docs/history.png" "file://$page" 2>/dev/null
echo "wrote docs/history.png"
