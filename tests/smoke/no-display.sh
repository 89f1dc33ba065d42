#!/usr/bin/env bash
# The built program where no graphical display can be opened: DISPLAY unset,
# a display where no X server listens, and an X server that refuses it.
# Each time it says so in one line on stderr, naming the DISPLAY it tried,
# and ends with status 1 (not Qt's abort, not a core dump).
# Usage: no-display.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

program=$1
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Runs the program with the given environment changes; checks the status
# and that the last line of stderr is EXPECTED, and that Qt's own words
# (its categories, its hint to reinstall) are not among the lines.
# When ONLY_LINE is "only", stderr must hold that one line and nothing else.
ends_plainly() {
    local expected=$1 only_line=$2
    shift 2
    local status=0
    env "$@" "$program" >"$workdir/out" 2>"$workdir/err" </dev/null || status=$?
    echo "-- $*: status $status, stderr:"
    cat "$workdir/err"
    [[ "$status" == 1 ]] || fail "status $status, not 1"
    [[ ! -s "$workdir/out" ]] || fail "wrote to stdout: $(cat "$workdir/out")"
    [[ "$(tail -n1 "$workdir/err")" == "$expected" ]] || fail "the last line is not \"$expected\""
    ! grep -q -E 'qt\.qpa|Reinstalling|platform plugin' "$workdir/err" || fail "Qt's own words came through"
    if [[ "$only_line" == only ]]; then
        [[ "$(cat "$workdir/err")" == "$expected" ]] || fail "more than the one line on stderr"
    fi
}

# The line names the program as it was started.
name=$(basename "$program")

ends_plainly "$name: no graphical display could be opened (DISPLAY is not set)" only \
    -u DISPLAY

# A display number nobody serves: no socket, no lock file.
silent=200
while [[ -e /tmp/.X11-unix/X$silent || -e /tmp/.X$silent-lock ]]; do
    silent=$((silent + 1))
done
ends_plainly "$name: no graphical display could be opened (DISPLAY=\":$silent\")" only \
    DISPLAY=":$silent"

# An X server that admits only the holders of a cookie the program lacks.
# The server's reason for refusing is printed by the X library itself,
# before the program hears of it; the program's own line still comes last.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$workdir/server-auth"
xauth -q -f "$workdir/server-auth" add :0 . "$cookie"
start_x 640x480x24 -auth "$workdir/server-auth"
ends_plainly "$name: no graphical display could be opened (DISPLAY=\"$DISPLAY\")" "" \
    DISPLAY="$DISPLAY" XAUTHORITY=/dev/null
echo "PASS: one plain line and status 1 without a display"
