# Sourced by the end-to-end tests: a check prints ok or FAILED and counts the failures.

failures=0

check() {  # description, actual, expected
    if [ "$2" == "$3" ]; then
        echo "ok: $1"
    else
        echo "FAILED: $1: got '$2', expected '$3'"
        failures=$((failures + 1))
    fi
}

# Waits until a command's output equals the expected text, for at most 5 s, then checks it.
check_soon() {  # description, expected, command...
    local description=$1 expected=$2
    shift 2
    local actual=""
    for _ in $(seq 50); do
        actual=$("$@" 2>/dev/null || true)
        [ "$actual" == "$expected" ] && break
        sleep 0.1
    done
    check "$description" "$actual" "$expected"
}

# Prints the first window `xdotool search ARGS...` finds, trying TRIES times PAUSE seconds
# apart; prints nothing when none came.
first_window() {  # tries, pause, xdotool search's arguments...
    local tries=$1 pause=$2 id=""
    shift 2
    for _ in $(seq "$tries"); do
        id=$(xdotool search "$@" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && break
        sleep "$pause"
    done
    echo "$id"
}
