# A private X server for a test, and the program on it. Sourced by the
# real-X tests; everything started here is stopped by PID on exit.

set -euo pipefail

pids=()
workdir=$(mktemp -d)
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a display it picks itself, so tests can run side by side.
start_x() {
    local geometry=${1:-1024x768x24}
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
    pids+=($!)
    local waited=0
    until [[ -s "$workdir/display" ]]; do
        sleep 0.1
        waited=$((waited + 1))
        ((waited < 100)) || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
    done
    export DISPLAY=":$(head -n1 "$workdir/display")"
    unset QT_QPA_PLATFORM
}

# Starts the program under test; its PID is in $program_pid.
start_program() {
    "$@" >"$workdir/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
}

# Waits for a visible window with exactly this title; prints its id.
wait_for_window() {
    local title=$1 id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n1) ||
        fail "no window \"$title\" mapped"
    echo "$id"
}

# Clicks at a point of a window's client area.
click_at() {
    local window=$1 x=$2 y=$3
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.1
    xdotool click 1
    sleep 0.2
}

# Waits for the program to end; prints its exit status.
wait_for_exit() {
    local waited=0
    while kill -0 "$program_pid" 2>/dev/null; do
        sleep 0.1
        waited=$((waited + 1))
        if ((waited > 100)); then
            echo "timeout"
            return
        fi
    done
    local status=0
    wait "$program_pid" || status=$?
    echo "$status"
}
