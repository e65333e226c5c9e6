# Sourced by the real-window tests: starts Xvfb on a free display and a fresh working folder
# made from the sample folder, and cleans both up on exit.
#   usage: source xvfb-session.sh SAMPLE_DIR   ($screen, set before, sizes the screen:
#                                               640x400x24 unless set)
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

# The server picks a free display itself and reports it when ready, so parallel sessions
# never race for one; -noreset keeps it from resetting when the program is stopped between
# two starts, which would refuse the next start's connection.
Xvfb -displayfd 3 -noreset -screen 0 "${screen:-640x400x24}" -nolisten tcp 3>"$work/.display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/.display" ] && break
    sleep 0.1
done
[ -s "$work/.display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/.display")"
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start"; exit 1; }
export XDG_RUNTIME_DIR="$work/.runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# The program keeps settings, state and a player folder under the home; each session gets its
# own, so what a player or an earlier run left there never changes a result.
export HOME="$work/.home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_STATE_HOME="$HOME/.local/state" XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME"

# Starts the program in the working folder and waits for its window; sets $window.
start_app() {
    start_in "$work" "$1"
}

# Starts a command (the program, maybe behind setpriv) in a folder and waits for the window.
start_in() {
    local folder=$1
    shift
    local attempt
    for attempt in 1 2 3; do
        (cd "$folder" && exec "$@") >"$work/.app.log" 2>&1 &
        app_pid=$!
        window=""
        for _ in $(seq 100); do
            window=$(xdotool search --onlyvisible --name '^Brinecount$' 2>/dev/null | head -n 1 || true)
            [ -n "$window" ] && break
            kill -0 "$app_pid" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$window" ] && break
        # Only a refused display connection, or a start that ended at once without a word (Wine
        # now and then, on the first start on a new display), is worth another try; anything
        # else is a failure, and so is a third such start.
        local status=running
        kill -0 "$app_pid" 2>/dev/null || { status=0; wait "$app_pid" 2>/dev/null || status=$?; }
        if grep -q 'could not connect to display' "$work/.app.log"; then
            echo "note: start $attempt could not reach the display, trying again"
        elif [ "$status" != running ] && [ "$status" != 0 ] && [ ! -s "$work/.app.log" ]; then
            echo "note: start $attempt ended at once (status $status) without a word, trying again"
        else
            break
        fi
        [ "$attempt" -lt 3 ] || break
        sleep 0.5
    done
    [ -n "$window" ] || { echo "no window (status ${status:-})"; cat "$work/.app.log"; exit 1; }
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

# True while the program runs.
app_alive() {
    kill -0 "$app_pid" 2>/dev/null && echo alive || echo gone
}

# Closes the open error box with its default button.
dismiss_box() {
    local id
    local info
    for id in $(xdotool search --onlyvisible --name '^Brinecount$' 2>/dev/null); do
        info=$(xwininfo -id "$id")
        # A passing note is a tooltip the window manager never frames; a box is framed.
        grep -q 'Override Redirect State: yes' <<<"$info" && continue
        if ! grep -Eq "$main_width" <<<"$info"; then
            xdotool windowfocus --sync "$id" key Return 2>/dev/null || xdotool key Return
        fi
    done
    sleep 0.5
}

# A left click at a point of the window's client area.
click_at() {
    window=$(main_window)
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# Opens the list whose left part is at x and clicks the entry that many rows below the one
# shown: the open list lays its shown entry over the closed list, one row every 20 pixels.
choose_in_list() {  # x, rows below the shown entry
    click_at "$1" 76
    sleep 0.5
    click_at "$1" $((77 + 20 * $2))
}

# The colour of a pixel of the window's client area on screen, as hex.
pixel() {
    import -window root -crop "1x1+$((89 + $1))+$((59 + $2))" +repage "$work/.pixel.png"
    convert "$work/.pixel.png" -format '%[hex:p{0,0}]' info:
}

# "open" while an error box (a visible window titled Brinecount other than the 213 × 89 main
# window) is shown, else "closed".
box_state() {
    local id
    local info
    for id in $(xdotool search --onlyvisible --name '^Brinecount$' 2>/dev/null); do
        info=$(xwininfo -id "$id")
        # A passing note is a tooltip the window manager never frames; a box is framed.
        grep -q 'Override Redirect State: yes' <<<"$info" && continue
        if ! grep -Eq "$main_width" <<<"$info"; then
            echo open
            return
        fi
    done
    echo closed
}

# The main window, once it is shown: 213 pixels wide at zoom ×1, twice or three times that
# zoomed; the boxes share its title.
main_width='Width: (213|426|639)$'
main_window() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Brinecount$' 2>/dev/null); do
        xwininfo -id "$id" | grep -Eq "$main_width" && { echo "$id"; return; }
    done
}

# The line after a marker in the data file, without its CR.
data_value() {
    awk -v marker="$1" 'found { sub(/\r$/, ""); print; exit } { sub(/\r$/, "") } $0 == marker { found = 1 }' \
        "$work/KeelData.txt"
}

# The line after a marker in the data file of another folder.
data_value_of() {  # folder, marker
    local saved=$work
    work=$1
    data_value "$2"
    work=$saved
}

# The same, from the data file in another folder.
data_value_in() {
    local saved=$work
    work=$1 data_value "==HomeDmg=="
    work=$saved
}

# Prints "whole" when a data file has its five sections and a readable damage. The file is read
# once, so every check sees the same content, and never through a pipe that an early match cuts
# (under pipefail that would fail a file larger than the pipe's first write).
whole_file() {  # data file
    local text marker
    [ -e "$1" ] || { echo "absent"; return; }
    text=$(tr -d '\r' <"$1")
    for marker in ==HomeVessel== ==Message== ==TallyOptions== ==HomeDmg== ==HDRepair==; do
        grep -qx -- "$marker" <<<"$text" || { echo "missing $marker"; return; }
    done
    awk 'p { exit !($0 ~ /^-?[0-9]+$/) } $0 == "==HomeDmg==" { p = 1 }' <<<"$text" &&
        echo whole || echo "unreadable damage"
}

# An own hit in the open window whose data file may not be written: the failed save is reported
# in a box, the file is neither replaced nor changed, and the window works on.
check_read_only_save() {  # folder
    local file=$1/KeelData.txt before content
    before=$(stat -c '%i %U %a' "$file") content=$(md5sum <"$file")
    click_at 77 42
    check_soon "saving a read-only file is reported" "open" box_state
    check "the file is not replaced" "$(stat -c '%i %U %a' "$file")" "$before"
    check "nor changed" "$(md5sum <"$file")" "$content"
    dismiss_box
    check "still running" "$(app_alive)" "alive"
}

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
# The kept battle after a restart that followed a kill during a burst of clicks alternating an
# own hit and an enemy hit. It must hold the events before (comma-separated kinds) and then an
# alternating run (from an own hit, or from an enemy hit when the first click was lost to the
# start): nothing torn, nothing out of order; its enemy log must hold its enemy hits exactly. The
# data file is saved before the kept battle's line, so a kill between the two leaves it one own
# hit ahead of the record, and a restart keeps that: each kill may put it at most one more
# ahead. Prints the kinds it holds, "whole" or what is wrong, then how far the data file is ahead.
kept_prefix() {  # kept battle file, data file, kinds before, own hits it was ahead before
    python3 - "$1" "$2" "$3" "${4:-0}" <<'KEPT'
import json, sys
kept = open(sys.argv[1], "rb").read().decode("latin-1")
data, previous, ahead_before = open(sys.argv[2], "rb").read(), sys.argv[3], int(sys.argv[4])
lines = kept.split("\n")
fields = dict(line.split(" ", 1) for line in lines[1:11])
battle = [json.loads(line[7:]) for line in lines if line.startswith("battle ")]
kinds = [e[1] for e in battle[0]["events"]] if battle else []
before = previous.split(",") if previous else []
run = kinds[len(before):]
kinds_from = ("own-hit", "enemy-hit")
own_tokens = data.split(b"==HDRepair==\r\n")[1].split(b"\r\n")[0].count(b":HMHT:")
problems = []
if kinds[:len(before)] != before:
    problems.append("the events before the kill changed")
# The burst's first click may reach a window still busy with its start on a loaded machine and
# be lost before it is an event; the run then starts with the enemy hit.
if not any(run == [kinds_from[(i + first) % 2] for i in range(len(run))] for first in (0, 1)):
    problems.append("the new events are no alternating run: %s" % run)
if bytes.fromhex(fields["enemy-log"]).count(b":ENHT:") != kinds.count("enemy-hit"):
    problems.append("the enemy log and the record disagree")
ahead = own_tokens - kinds.count("own-hit")
if not 0 <= ahead - ahead_before <= 1:
    problems.append("%d own hits in the data file, %d recorded, %d ahead before"
                    % (own_tokens, kinds.count("own-hit"), ahead_before))
print(",".join(kinds))
print("; ".join(problems) or "whole")
print(ahead)
KEPT
}

# Another program sets the damage line of a data file: it writes the file beside it, joining the
# lines (an empty log is then the file's last line break), and renames it over it in one step.
rename_damage() {  # file, damage
    python3 - "$1" "$2" <<'WRITE'
import os, sys
path, damage = sys.argv[1], sys.argv[2]
lines = open(path, "rb").read().decode("latin-1").split("\r\n")
while lines and lines[-1] == "":
    lines.pop()
lines[lines.index("==HomeDmg==") + 1] = damage
open(path + ".edit", "wb").write(("\r\n".join(lines) + "\r\n").encode("latin-1"))
os.replace(path + ".edit", path)
WRITE
}

# Another program sets the line after a marker of the data file, renamed in as rename_damage.
rename_value() {  # file, marker, value
    python3 - "$1" "$2" "$3" <<'WRITE'
import os, sys
path, marker, value = sys.argv[1], sys.argv[2], sys.argv[3]
lines = open(path, "rb").read().decode("latin-1").split("\r\n")
while lines and lines[-1] == "":
    lines.pop()
lines[lines.index(marker) + 1] = value
open(path + ".edit", "wb").write(("\r\n".join(lines) + "\r\n").encode("latin-1"))
os.replace(path + ".edit", path)
WRITE
}

# A fingerprint of the home gauge's pixels.
home_gauge() { import -window "$(main_window)" -crop 28x66+40+14 +repage rgb:- | md5sum | cut -c1-8; }
