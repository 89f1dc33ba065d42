#!/usr/bin/env bash
# The built program where no graphical display can be opened: DISPLAY unset,
# a display where no X server listens, and an X server that refuses it.
# Each time it says so in one line on stderr, naming the DISPLAY it tried,
# and ends with status 1 (not Qt's abort, not a core dump).
# Usage: no-display.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

program=$1
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Runs the program with the given environment changes; it must end with
# status 1, stdout empty and stderr holding EXPECTED, one line, alone.
ends_plainly() {
    local expected=$1
    shift
    local status=0
    env "$@" "$program" >"$workdir/out" 2>"$workdir/err" </dev/null || status=$?
    echo "-- $*: status $status, stderr:"
    cat "$workdir/err"
    [[ "$status" == 1 ]] || fail "status $status, not 1"
    [[ ! -s "$workdir/out" ]] || fail "wrote to stdout: $(cat "$workdir/out")"
    [[ "$(cat "$workdir/err")" == "$expected" && "$(wc -l <"$workdir/err")" == 1 ]] || fail "stderr is not the one line \"$expected\""
}

# The line names the program as it was started.
name=$(basename "$program")

ends_plainly "$name: no graphical display could be opened (DISPLAY is not set)" -u DISPLAY

# A display number nobody serves: no socket, no lock file.
silent=200
while [[ -e /tmp/.X11-unix/X$silent || -e /tmp/.X$silent-lock ]]; do
    silent=$((silent + 1))
done
ends_plainly "$name: no graphical display could be opened (DISPLAY=\":$silent\")" DISPLAY=":$silent"

# An X server that admits only the holders of a cookie the program lacks;
# the X library writes the server's reason for refusing straight to stderr.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$workdir/server-auth"
xauth -q -f "$workdir/server-auth" add :0 . "$cookie"
start_x 640x480x24 -auth "$workdir/server-auth"
ends_plainly "$name: no graphical display could be opened (DISPLAY=\"$DISPLAY\")" \
    DISPLAY="$DISPLAY" XAUTHORITY=/dev/null
echo "PASS: one plain line and status 1 without a display"
