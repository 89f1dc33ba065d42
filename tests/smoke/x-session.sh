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

# Starts Xvfb on a display it picks itself, so tests can run side by side;
# any further arguments go to Xvfb.
start_x() {
    local geometry=${1:-1024x768x24}
    shift || true
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp "$@" 3>"$workdir/display" 2>"$workdir/xvfb.log" &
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

# Waits for a visible window with exactly this title; prints its id. The
# first window of a freshly built program on a busy machine can take long.
wait_for_window() {
    local title=$1 id
    id=$(timeout 60 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n1) ||
        fail "no window \"$title\" mapped; the program says: $(cat "$workdir/program.log" 2>/dev/null)"
    echo "$id"
}

# Clicks at a point of a window's client area. The server delivers the move,
# the click and any keys typed next in this order, so nothing waits between.
click_at() {
    local window=$1 x=$2 y=$3
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# Runs a command until it succeeds, for at most SECONDS; false if it never did.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((${EPOCHREALTIME/./} + seconds * 1000000))
    until "$@"; do
        ((${EPOCHREALTIME/./} < deadline)) || return 1
        sleep 0.05
    done
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts openbox with its stock configuration (Alt+F4 closes, new windows
# take the focus) but for where it puts a window that brings no place of its
# own: stock openbox centres such a window on the primary monitor, where the
# program centres its exercise window too, so a program that placed nothing
# would pass every test of where its windows map. Here such a window goes to
# the top-left corner of a free area, on whichever monitor. Waits until
# openbox manages the screen. Its own files go to the test's folder, not to
# the home of whoever runs the test.
start_window_manager() {
    mkdir -p "$workdir/wm-home"
    sed -e 's|<center>yes</center>|<center>no</center>|' \
        -e 's|<monitor>Primary</monitor>|<monitor>Any</monitor>|' \
        /etc/xdg/openbox/rc.xml >"$workdir/wm-home/rc.xml"
    grep -q '<center>no</center>' "$workdir/wm-home/rc.xml" &&
        grep -q '<monitor>Any</monitor>' "$workdir/wm-home/rc.xml" ||
        fail "openbox's placement could not be set in a copy of /etc/xdg/openbox/rc.xml"
    HOME="$workdir/wm-home" XDG_CONFIG_HOME="$workdir/wm-home/config" \
        XDG_CACHE_HOME="$workdir/wm-home/cache" XDG_DATA_HOME="$workdir/wm-home/data" \
        openbox --sm-disable --config-file "$workdir/wm-home/rc.xml" >"$workdir/openbox.log" 2>&1 &
    pids+=($!)
    wait_until 20 window_manager_running ||
        fail "openbox did not start on $DISPLAY: $(cat "$workdir/openbox.log"); Xvfb says: $(cat "$workdir/xvfb.log")"
}

# True if the program itself asked for the place where WINDOW's inside now is:
# its size hints carry a position (given by the program or, as Qt marks it,
# by the user) and the window manager honoured it. A window the program did
# not place carries no position, and the window manager puts it anywhere.
placed_by_program() {
    local window=$1 asked at
    asked=$(xprop -id "$window" WM_NORMAL_HINTS |
        awk -F': ' '/(program|user) specified location:/ { sub(", ", " ", $2); print $2 }')
    read -r at <<<"$(geometry_of "$window" | cut -d' ' -f1,2)"
    [[ -n "$asked" && "$asked" == "$at" ]]
}

# "x y w h" of a window on the screen (its inside, without any frame).
geometry_of() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $4 }
        /Absolute upper-left Y:/ { y = $4 }
        /  Width:/ { w = $2 }
        /  Height:/ { h = $2 }
        END { print x, y, w, h }'
}

# The window manager's frame around a window: its ancestor just below the root.
frame_of() {
    local window=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    while parent=$(xwininfo -children -id "$window" | awk '/Parent window id:/ { print $4 }') &&
        [[ -n "$parent" && "$parent" != "$root" ]]; do
        window=$parent
    done
    echo "$window"
}

frame_geometry_is() {
    [[ "$(geometry_of "$(frame_of "$1")")" == "$2" ]]
}

is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

is_unmapped() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsUnMapped'
}

is_active() {
    [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]
}

# Grabs the whole screen into FILE once the rectangle X Y W H has come to
# rest and the optional CHECK (a command that is given the grab's path last)
# passes: the program has painted what the test waits for, however loaded
# the machine is. Needs $screen_shot, the grabbing tool.
shoot() {
    local file=$1
    local region=("${@:2:4}")
    shift 5
    local deadline=$((${EPOCHREALTIME/./} + 20 * 1000000))
    until timeout 60 "$screen_shot" settle "$file" "${region[@]}" 20 && { (($# == 0)) || "$@" "$file"; }; do
        ((${EPOCHREALTIME/./} < deadline)) || return 1
        sleep 0.05
    done
}

# Waits (at most 20 s) for the program to end; its exit status is then in
# $program_status ("timeout" if it did not end). Called in the shell that
# started the program, never in a $(...): only that shell can wait for it.
wait_for_exit() {
    program_status=timeout
    wait_until 20 program_ended || return 0
    program_status=0
    wait "$program_pid" || program_status=$?
}

program_ended() {
    ! kill -0 "$program_pid" 2>/dev/null
}
