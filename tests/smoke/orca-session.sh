# Debian's screen reader, Orca, listening on a private X server, session bus
# and accessibility bus, speaking into its log instead of a sound device; and
# how a test reads and waits for what it said. Sourced after x-session.sh by
# the screen-reader tests; needs $reader, the path of orca-reader.py. Each
# step waits for the utterances it expects, in their order, and writes what
# was said to the test's log.

# Every process under PID, deepest first.
descendants() {
    local child
    for child in $(pgrep -P "$1" || true); do
        descendants "$child"
        echo "$child"
    done
}

program_gone() {
    ! kill -0 "$1" 2>/dev/null
}

bus_pids=()

# Stops the screen reader and the buses, by PID, in the reverse order of
# their start, then what x-session.sh started. Orca ignores a polite request
# while idle: it is killed outright after a second. The reader's own log
# goes to FOLDER.
stop_screen_reader_session() {
    local folder=$1 pid
    if [[ -n "${orca_pid:-}" ]]; then
        kill "$orca_pid" 2>/dev/null || true
        wait_until 1 program_gone "$orca_pid" || kill -KILL "$orca_pid" 2>/dev/null || true
        wait "$orca_pid" 2>/dev/null || true
    fi
    for pid in ${bus_pids[@]+"${bus_pids[@]}"}; do
        for pid in $(descendants "$pid") "$pid"; do
            kill "$pid" 2>/dev/null || true
        done
    done
    for pid in ${bus_pids[@]+"${bus_pids[@]}"}; do
        wait "$pid" 2>/dev/null || true
    done
    [[ -f "${spoken:-}" ]] && cp "$spoken" "$folder/orca-debug.log"
    cleanup
    # What the buses left behind has been adopted by the test's shell: collect it.
    wait 2>/dev/null || true
}

# A home, runtime folder and settings of the test's own: nothing of the
# caller's desktop is read or touched.
private_environment() {
    export HOME="$workdir/home" XDG_CONFIG_HOME="$workdir/home/config"
    export XDG_CACHE_HOME="$workdir/home/cache" XDG_DATA_HOME="$workdir/home/data"
    export XDG_RUNTIME_DIR="$workdir/runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8
    export GSETTINGS_BACKEND=memory
    unset AT_SPI_BUS_ADDRESS
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    # With a speech server and no sound device Orca stalls after a few
    # words; without one it still logs every utterance.
    echo "DisableAutoSpawn" >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
}

start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$workdir/session-bus" \
        >"$workdir/session-bus.log" 2>&1 &
    bus_pids=("$!" ${bus_pids[@]+"${bus_pids[@]}"})
    wait_until 20 test -s "$workdir/session-bus" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$workdir/session-bus")
    export DBUS_SESSION_BUS_ADDRESS
}

start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$workdir/at-spi.log" 2>&1 &
    bus_pids=("$!" ${bus_pids[@]+"${bus_pids[@]}"})
}

# Any arguments are settings of Orca's to switch off (orca-reader.py).
start_screen_reader() {
    mkdir -p "$workdir/orca-settings"
    spoken="$workdir/orca.log"
    # Debian's interpreter, for which Orca is installed.
    /usr/bin/python3 "$reader" "$spoken" "$workdir/orca-settings" "$@" >"$workdir/orca.out" 2>&1 &
    orca_pid=$!
    wait_until 30 grep -qs 'Startup complete notification made' "$spoken" ||
        fail "Orca did not start: $(tail -n 20 "$workdir/orca.out" "$spoken")"
}

# The utterances logged from byte MARK of the log on, one a line.
spoken_since() {
    tail -c +"$(($1 + 1))" "$spoken" | sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'\( voice=[a-z]*\)\?\({.*}\|None\)\?$/\1/p"
}

# True if the lines given follow one another among the utterances since
# MARK, in this order, each the whole of one utterance.
said_in_order() {
    local mark=$1
    shift
    spoken_since "$mark" | awk -v wanted="$(printf '%s\n' "$@")" '
        BEGIN { n = split(wanted, lines, "\n"); i = 1 }
        i <= n && $0 == lines[i] { i++ }
        END { exit !(i > n - (lines[n] == "" ? 1 : 0)) }'
}

# The mark where the next step's utterances begin.
mark() {
    stat -c %s "$spoken"
}

# Waits (at most $said_within seconds, 20 unless set) until the utterances
# since MARK hold the expected lines in order; writes what was said to the
# log either way.
expect_said() {
    local what=$1 mark=$2
    shift 2
    if ! wait_until "${said_within:-20}" said_in_order "$mark" "$@"; then
        echo "-- $what: said"
        spoken_since "$mark" | sed 's/^/   /'
        fail "$what: expected, in this order: $(printf "'%s' " "$@")"
    fi
    sleep 0.5
    echo "-- $what: said"
    spoken_since "$mark" | sed 's/^/   /'
}

# Not one of the texts given was part of anything said since MARK.
expect_unsaid() {
    local what=$1 mark=$2 line
    shift 2
    for line in "$@"; do
        if spoken_since "$mark" | grep -qF -- "$line"; then
            fail "$what: '$line' was said"
        fi
    done
}

# The utterances logged between byte FROM and byte TO of the log.
spoken_between() {
    head -c "$2" "$spoken" | tail -c +"$(($1 + 1))" |
        sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'\( voice=[a-z]*\)\?\({.*}\|None\)\?$/\1/p"
}

# TEXT was part of exactly one utterance between byte FROM and byte TO: a
# step's news is heard once, whatever came after it up to the next step.
expect_said_once() {
    local what=$1 from=$2 to=$3 text=$4 times
    times=$(spoken_between "$from" "$to" | grep -cF -- "$text" || true)
    ((times == 1)) || fail "$what: '$text' was said $times times"
}

# 7 : 2 = 3 with the keyboard alone (Alt+D, Alt+O twice, Alt+V) while Orca
# listens, what it says checked at each step; the result window's id is in
# $result afterwards.
orca_hears_a_division() {
    local m
    m=$(mark)
    xdotool key alt+d
    expect_said "the division chosen with Alt+D" "$m" "inserire il dividendo: text." "0 selected."
    xdotool type --delay 50 7
    m=$(mark)
    xdotool key alt+o
    expect_said "the dividend confirmed with Alt+O" "$m" "inserire il divisore text." "0 selected."
    xdotool type --delay 50 2
    m=$(mark)
    xdotool key alt+o
    expect_said "the divisor confirmed with Alt+O" "$m" "qual è il risultato? text." "0 selected."
    xdotool type --delay 50 3
    m=$(mark)
    xdotool key alt+v
    result=$(wait_for_window "Risultato")
    wait_until 20 is_active "$result" || fail "Alt+V did not bring the result window"
    expect_said "7 : 2 = 3 with the keyboard alone" "$m" "alert Risultato." \
        "BRAVISSIMO 3 è il risultato giusto ! ed il resto è: 1." "ESCI push button."
}
