# Sourced by the real-window tests: starts Xvfb on a free display and a fresh working folder
# made from the sample folder, and cleans both up on exit.
#   usage: source xvfb-session.sh SAMPLE_DIR
set -euo pipefail

sample_dir=$1
work=$(mktemp -d /tmp/brinecount-window.XXXXXX)
cp -r "$sample_dir"/. "$work"/
app_pid=""
xvfb_pid=""

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        Xvfb ":$n" -screen 0 640x400x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        export DISPLAY=":$n"
        break
    fi
done
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start"; exit 1; }
export XDG_RUNTIME_DIR="$work/.runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# Starts the program in the working folder and waits for its window; sets $window.
start_app() {
    local program=$1
    (cd "$work" && exec "$program") >"$work/.app.log" 2>&1 &
    app_pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name '^Brinecount$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window"; cat "$work/.app.log"; exit 1; }
    sleep 0.5
}

stop_app() {
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

# Waits until `grep -q PATTERN FILE` holds, for at most 5 s.
wait_for() {
    local pattern=$1 file=$2
    for _ in $(seq 50); do
        grep -q -- "$pattern" "$file" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "timed out waiting for '$pattern' in $file:"
    cat -A "$file" || true
    return 1
}

# A left click at a point of the window's client area.
click_at() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}
