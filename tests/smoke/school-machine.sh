#!/usr/bin/env bash
# The built program on any school machine: run by a user who cannot write
# into the home folder (nor into the XDG folders in it), with no network, on
# an X server without OpenGL, under LANG=C, en_US.UTF-8 and it_IT.UTF-8. Each
# time it starts, takes an exercise to its verdict and ends with status 0;
# the screen looks the same under every locale; and, watched by strace, it
# writes nothing, opens no socket but the X server's and loads no OpenGL or
# sound driver. The session names no D-Bus bus while Debian's dbus-x11 is
# installed, which would start a bus of its own for any program asking for
# one: once more with a home the user may write into, nothing appears in it
# and, after every run, no process the program started is left running.
# Screenshots and traces go to OUTDIR next to the log.
# Usage: school-machine.sh PROGRAM SCREEN-SHOT-TOOL OUTDIR
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/drill-on-screen.sh"

program=$1
screen_shot=$2
outdir=$3
mkdir -p "$outdir"
rm -f "$outdir"/*.png "$outdir"/trace-* "$outdir"/program-*.log
log="$outdir/school-machine.log"
exec 3>&1 >"$log" 2>&1
trap 'chmod -R u+w "$workdir" 2>/dev/null; cleanup; cat "$log" >&3' EXIT

screen_width=1367
screen_height=769

# The program runs as a user who owns nothing of the machine made below:
# nobody when the test runs as root, otherwise the test's own user, with
# the home folder's write permissions taken away.
if ((EUID == 0)); then
    user=nobody
    as_user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups --)
else
    user=$(id -un)
    as_user=()
fi
# No network at all, where the machine lets a test take it away; strace
# below checks for sockets either way.
if unshare -n true 2>/dev/null; then
    no_network=(unshare -n)
else
    no_network=()
    echo "note: no network namespace here; relying on the trace alone"
fi

# The machine: the program, a home folder with the usual XDG folders in it,
# a temporary folder and a current folder that anyone may write into (to
# see whether the program leaves anything there), and a runtime folder.
machine="$workdir/machine"
mkdir -p "$machine"/{bin,home/.config,home/.cache,home/.local/share,home/.local/state,tmp,cwd,runtime}
cp "$program" "$machine/bin/calcolo-mentale"
chmod 755 "$workdir" "$machine" "$machine/bin"
chmod -R a+rX,go-w "$machine/home"
chmod 1777 "$machine/tmp" "$machine/cwd"
if ((EUID == 0)); then
    chown nobody "$machine/runtime"
else
    chmod -R a-w "$machine/home"
fi
chmod 700 "$machine/runtime"

listing() {
    find "$machine/home" "$machine/tmp" "$machine/cwd" "$machine/runtime" \
        \( -type f -printf '%p f %m %s %T@\n' \) -o \( ! -type f -printf '%p %y %m\n' \) | sort
}
listing >"$workdir/before"

# What the program did or tried, from the trace, that a program writing
# nothing and needing no network, OpenGL or sound does not do. RUNTIME is
# the runtime folder Qt looks for (and makes when the session names none).
check_trace() {
    local trace=$1 runtime=$2 found
    cat "$trace".* >"$trace"
    found=$(grep -E '^(open|openat|openat2)\(.*O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)|^creat\(' "$trace" |
        grep -v -E '^[a-z0-9]+\([^"]*"/dev/' || true)
    [[ -z "$found" ]] || fail "opened files for writing:"$'\n'"$found"
    found=$(grep -E '^(mkdir|mkdirat|rmdir|rename|renameat|renameat2|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|lchown|fchownat|mknod|mknodat|utimensat|utimes|bind)\(' "$trace" |
        grep -v -F "mkdir(\"$runtime\", 0700)" || true)
    [[ -z "$found" ]] || fail "changed the file system:"$'\n'"$found"
    found=$(grep -E '^socket\(' "$trace" | grep -v -E '^socket\(AF_UNIX,' || true)
    [[ -z "$found" ]] || fail "opened network sockets:"$'\n'"$found"
    found=$(grep -E '^connect\(.*\) = 0$' "$trace" | grep -v -E 'sun_path=@?"/tmp/\.X11-unix/X[0-9]+"' || true)
    [[ -z "$found" ]] || fail "connected to something else than the X server:"$'\n'"$found"
    found=$(grep -E '^execve\(.*\) = 0$' "$trace" | grep -v -E '^execve\("[^"]*/(unshare|setpriv|calcolo-mentale)"' || true)
    [[ -z "$found" ]] || fail "ran other programs:"$'\n'"$found"
    found=$(grep -E '"(/dev/dri/|/dev/snd/)|_dri\.so|lib(GLX|EGL)_mesa|libasound|libpulse' "$trace" |
        grep -E '\) = [0-9]+$' || true)
    [[ -z "$found" ]] || fail "opened an OpenGL or sound driver:"$'\n'"$found"
}

# The folders are as before, but for ALLOWED_DIRECTORY (empty), if given.
check_folders() {
    local allowed_directory=$1 added removed
    listing >"$workdir/after"
    added=$(comm -13 "$workdir/before" "$workdir/after" | grep -v -x -F "$allowed_directory d 700" || true)
    removed=$(comm -23 "$workdir/before" "$workdir/after")
    [[ -z "$added$removed" ]] || fail "the folders changed:"$'\n'"added: $added"$'\n'"removed: $removed"
    if [[ -n "$allowed_directory" && -d "$allowed_directory" ]]; then
        [[ -z "$(ls -A "$allowed_directory")" ]] || fail "$allowed_directory is not empty"
        rmdir "$allowed_directory"
    fi
}

# Processes still running with this machine's home in their environment:
# whatever the program started and left behind (a bus daemon, say).
check_no_process_left() {
    local environ pid left=""
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        # Processes come and go meanwhile; one gone is not left behind.
        if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -q -x -F "HOME=$machine/home"; then
            left+=$'\n'"$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null || true)"
        fi
    done
    [[ -z "$left" ]] || fail "processes outlived the program:$left"
}

# The home folder writable by the user, or not; the listing to compare with
# is taken again, as the folder's permissions are part of it.
home_writable() {
    if [[ "$1" == yes ]]; then
        if ((EUID == 0)); then chown nobody "$machine/home"; else chmod u+w "$machine/home"; fi
    else
        if ((EUID == 0)); then chown root "$machine/home"; else chmod a-w "$machine/home"; fi
    fi
    listing >"$workdir/before"
}

# One exercise, from the start to ESCI, under a locale; RUNTIME is the
# XDG_RUNTIME_DIR to give (empty: none); HOME_MODE "writable" lets the user
# write into the home folder.
run_under() {
    local lang=$1 runtime=$2 home_mode=${3:-}
    local environment=(DISPLAY="$DISPLAY" PATH=/usr/bin:/bin LANG="$lang" HOME="$machine/home"
        XDG_CONFIG_HOME="$machine/home/.config" XDG_CACHE_HOME="$machine/home/.cache"
        XDG_DATA_HOME="$machine/home/.local/share" XDG_STATE_HOME="$machine/home/.local/state"
        TMPDIR="$machine/tmp")
    [[ -z "$runtime" ]] || environment+=(XDG_RUNTIME_DIR="$runtime")
    local name="$lang${runtime:+-with-runtime-folder}${home_mode:+-$home_mode-home}"
    echo "-- LANG=$lang, ${runtime:-no runtime folder}${home_mode:+, $home_mode home}"
    [[ "$home_mode" != writable ]] || home_writable yes

    (cd "$machine/cwd" && exec env -i "${environment[@]}" \
        strace -f -ff -qq -s 4096 -o "$workdir/trace" \
        -e trace=open,openat,openat2,creat,mkdir,mkdirat,rmdir,rename,renameat,renameat2,unlink,unlinkat,link,linkat,symlink,symlinkat,truncate,chmod,fchmodat,chown,lchown,fchownat,mknod,mknodat,utimensat,utimes,socket,connect,bind,execve \
        "${no_network[@]}" "${as_user[@]}" "$machine/bin/calcolo-mentale") >"$workdir/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")

    exercise_window_shows "$screen_width" "$screen_height"
    type_five_plus_seven_is_twelve
    click_at "$main" "${go[@]}"
    result_window_shows "$outdir/result-$name.png" answer_shown
    if [[ -f "$workdir/first.png" ]]; then
        cmp -s "$outdir/result-$name.png" "$workdir/first.png" ||
            fail "the screen under LANG=$lang is not the same as under the first locale"
    else
        cp "$outdir/result-$name.png" "$workdir/first.png"
    fi
    hide_result_window_with_enter
    click_at "$main" "${quit[@]}"
    wait_for_exit
    cp "$workdir/program.log" "$outdir/program-$name.log"
    # First, as strace, which follows every child, waits for them all: a
    # bus daemon left running keeps it from ending.
    check_no_process_left
    [[ "$program_status" == 0 ]] || fail "the program ended with status $program_status: $(cat "$workdir/program.log")"

    # When the session names no runtime folder (a desktop session always
    # does), Qt makes itself one in the temporary folder at start.
    local qt_runtime=""
    [[ -n "$runtime" ]] || qt_runtime="$machine/tmp/runtime-$user"
    check_trace "$workdir/trace" "${runtime:-$qt_runtime}"
    mv "$workdir/trace" "$outdir/trace-$name"
    rm -f "$workdir"/trace.*
    check_folders "$qt_runtime"
    [[ "$home_mode" != writable ]] || home_writable no
}

start_x "${screen_width}x${screen_height}x24" -extension GLX
start_window_manager
for lang in C en_US.UTF-8 it_IT.UTF-8; do
    run_under "$lang" ""
done
run_under it_IT.UTF-8 "$machine/runtime"
run_under it_IT.UTF-8 "" writable
echo "PASS: the same screen, no writes and nothing left running under every locale; screenshots and traces in $outdir"
