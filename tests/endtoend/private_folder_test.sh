#!/usr/bin/env bash
# Without $XDG_RUNTIME_DIR the guard and the route live in /tmp/brinecount-UID. Where another
# user made that name first, or made it a link, the start still has its guard and its route,
# in the player's own state folder: a second start in the folder finds the window (and brings
# it to the front), and --send reaches it. Run in a mount namespace of its own, whose /tmp is the test's.
#   usage: private_folder_test.sh PROGRAM SAMPLE_DIR
if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
    echo "skipped: a mount namespace of its own needs root"
    exit 77
fi
if [ -z "${BRINECOUNT_PRIVATE_TMP:-}" ]; then
    # Again, inside a namespace where /tmp is a fresh folder that holds copies of the program,
    # the sample and these scripts (the originals may be under /tmp themselves); X11 still
    # connects through its abstract socket.
    tmp=$(mktemp -d /tmp/brinecount-private.XXXXXX)
    trap 'rm -rf "$tmp"' EXIT
    mkdir "$tmp/bin"
    cp "$1" "$tmp/bin/brinecount"
    cp -r "$2" "$tmp/sample"
    cp -r "$(dirname "$0")" "$tmp/endtoend"
    code=0
    BRINECOUNT_PRIVATE_TMP=$tmp unshare -m --propagation private \
        bash -c 'mount --bind "$BRINECOUNT_PRIVATE_TMP" /tmp &&
                 exec /tmp/endtoend/private_folder_test.sh /tmp/bin/brinecount /tmp/sample' ||
        code=$?
    exit "$code"
fi
program=$(realpath "$1")
source "$(dirname "$0")/xvfb-session.sh" "$2"
source "$(dirname "$0")/sequences.sh"
unset XDG_RUNTIME_DIR
taken="/tmp/brinecount-$(id -u)"

for how in link others; do
    rm -rf "$taken" "$XDG_STATE_HOME/brinecount/run"
    case $how in
        link) mkdir -p /tmp/elsewhere && ln -s /tmp/elsewhere "$taken" ;;
        others) mkdir -m 0777 "$taken" && chown nobody "$taken" ;;
    esac
    start_in "$work" "$program"
    # The second start finds the window, brings it to the front and ends quietly.
    code=0
    (cd "$work" && timeout 10 "$program" >"$work/second.log" 2>&1) || code=$?
    # Qt's own warning of the unset $XDG_RUNTIME_DIR is the test's doing, not the program's.
    check "$how: a second start finds the window and ends quietly" \
        "$code $(grep -vc '^QStandardPaths: XDG_RUNTIME_DIR not set' "$work/second.log")" "0 0"
    check "$how: showing no box" "$(box_state)" "closed"
    check "$how: --send reaches it" "$(cd "$work" && "$program" --send own-hit 2>&1; echo $?)" "0"
    check_soon "$how: and the hit is recorded" "2000000" data_value "==HomeDmg=="
    check "$how: nothing was placed in the other's folder" "$(ls -A /tmp/elsewhere 2>/dev/null; ls -A "$taken" 2>/dev/null)" ""
    stop_app
    rm -f "$work/KeelData.txt"
done
echo "$failures failed"
[ "$failures" -eq 0 ]
