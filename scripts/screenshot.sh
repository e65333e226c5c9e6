#!/usr/bin/env bash
# Makes docs/window.png: the tool under Xvfb in a sample folder, after a few recorded events.
# Needs ImageMagick's `import` (apt-get install imagemagick) besides what make test installs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/endtoend/xvfb-session.sh" "$root/sample"
start_app "$root/build/brinecount"
for point in "77 42" "77 42" "77 57" "135 42" "106 52"; do
    click_at $point
    sleep 0.3
done
xdotool mousemove 600 380
sleep 1.2
import -window root -crop 213x89+89+59 +repage "$root/docs/window.png"
echo "wrote docs/window.png"
