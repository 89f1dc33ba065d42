#!/usr/bin/env bash
# The built program's voice through the real speech stack, on a private X
# server, driven by real X input: Qt's text to speech, its plugin for
# speech-dispatcher, and a speech-dispatcher of the test's own whose output
# module writes each text it is asked to say into a file instead of speaking
# it. Without --voce nothing reaches the speech service and no speech plugin
# is loaded; with it, the prompts, the operation and the verdict of
# 7 - 9 = -2 and of 7 : 2 = 3 are said in Italian, each as it shows; while
# a process named as Orca's runs on this display, nothing is. Then with Orca
# running and the desktop's screen-reader switch on, the voice keeps quiet
# while Orca reads the windows, and speaks again once the switch is off.
# What was said at each step is in OUTDIR/voice.log.
# Usage: voice.sh PROGRAM ORCA-READER OUTDIR

source "$(dirname "${BASH_SOURCE[0]}")/adopt-orphans.sh" "$@"

source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/drill-on-screen.sh"
source "$(dirname "${BASH_SOURCE[0]}")/orca-session.sh"

program=$1
reader=$2
outdir=$3
mkdir -p "$outdir"
log="$outdir/voice.log"
exec 3>&1 >"$log" 2>&1

speechd_pid=
stop_speech_service() {
    if [[ -n "$speechd_pid" ]]; then
        kill "$speechd_pid" 2>/dev/null || true
        wait "$speechd_pid" 2>/dev/null || true
    fi
}
trap 'stop_speech_service; stop_screen_reader_session "$outdir"; cat "$log" >&3' EXIT

minus=(28 236)

# A speech-dispatcher of the test's own: its configuration, socket, logs and
# the file it "speaks" into are in the test's folder, and its one output
# module writes each text, after its language, as a line of that file.
start_speech_service() {
    local config="$workdir/speechd"
    said="$workdir/said.txt"
    speech_socket="$workdir/speechd.sock"
    mkdir -p "$config/modules" "$workdir/speechd-logs"
    : >"$said"
    # The module opens a sound device it never plays on: libao's, whose
    # configuration in the test's home makes it the null device.
    echo "default_driver=null" >"$HOME/.libao"
    # English unless told otherwise: an Italian line is one the program
    # asked for in Italian.
    cat >"$config/speechd.conf" <<EOF
LogDir "$workdir/speechd-logs"
AudioOutputMethod "libao"
DefaultModule writer
DefaultLanguage "en"
AddModule "writer" "sd_generic" "writer.conf"
EOF
    # The module's shell command; speech-dispatcher puts the text, quotes
    # escaped, in place of $DATA, and the language's name in place of
    # $LANGUAGE. It would run the command once a sentence; split only at a
    # line's end, each text the program says is one line of the file.
    cat >"$config/modules/writer.conf" <<'EOF'
GenericExecuteSynth "printf '%s\\t%s\\n' \"$LANGUAGE\" \'$DATA\' >>SAID"
GenericDelimiters "\n"
AddVoice "it" "FEMALE1" "italiano"
AddVoice "en" "FEMALE1" "english"
GenericLanguage "it" "it" "utf-8"
GenericLanguage "en" "en" "utf-8"
EOF
    sed -i "s|SAID|$said|" "$config/modules/writer.conf"
    speech-dispatcher --run-single --timeout 0 --config-dir "$config" \
        --socket-path "$speech_socket" --pid-file "$workdir/speechd.pid" \
        >"$workdir/speechd-logs/out.log" 2>&1 &
    speechd_pid=$!
    wait_until 20 test -S "$speech_socket" ||
        fail "speech-dispatcher did not start: $(cat "$workdir/speechd-logs/"*)"
}

# The program, speaking (if at all) only to the test's speech service.
start_speaking_program() {
    SPEECHD_ADDRESS="unix_socket:$speech_socket" start_program "$program" "$@"
}

said_lines() {
    wc -l <"$said"
}

# The lines said after the first MARK of them, as "LANGUAGE<tab>TEXT".
said_since() {
    tail -n +"$(($1 + 1))" "$said"
}

said_exactly() {
    local mark=$1
    shift
    [[ "$(said_since "$mark")" == "$(printf '%s\n' "$@")" ]]
}

# Waits (at most 10 s) until what was said since MARK is exactly the lines
# given, each in $language ("it" unless set) and a text, in this order; and
# no more comes for a while.
expect_voice() {
    local what=$1 mark=$2
    shift 2
    local wanted=() text
    for text in "$@"; do
        wanted+=("${language:-it}"$'\t'"$text")
    done
    if ! wait_until 10 said_exactly "$mark" "${wanted[@]}"; then
        echo "-- $what: said"
        said_since "$mark" | sed 's/^/   /'
        fail "$what: expected exactly, in this order: $(printf "'%s' " "$@")"
    fi
    sleep 0.3
    said_exactly "$mark" "${wanted[@]}" || fail "$what: more was said: $(said_since "$mark")"
    echo "-- $what: said"
    said_since "$mark" | sed 's/^/   /'
}

expect_silence() {
    local what=$1 mark=$2
    sleep "${3:-1}"
    (($(said_lines) == mark)) || fail "$what: the voice said $(said_since "$mark")"
    echo "-- $what: the voice said nothing"
}

# Whether the running program has loaded a library whose file name holds NAME.
program_loaded() {
    grep -qF "$1" "/proc/$program_pid/maps"
}

quit_program() {
    click_at "$main" "${quit[@]}"
    wait_for_exit
    [[ "$program_status" == 0 ]] ||
        fail "the program ended with status $program_status: $(cat "$workdir/program.log")"
}

subtraction=(
    "sai dirmi il risultato della seguente sottrazione? inserire il minuendo:"
    "meno. inserire il sottraendo"
    "uguale. qual è il risultato?"
    "BRAVISSIMO. meno 2. è il risultato giusto !"
)
division=(
    "sai dirmi il risultato della seguente divisione? inserire il dividendo:"
    "diviso. inserire il divisore"
    "uguale. qual è il risultato?"
    "BRAVISSIMO. 3. è il risultato giusto ! ed il resto è: 1"
)

private_environment
unset DBUS_SESSION_BUS_ADDRESS
start_x 1367x769x24
start_window_manager
start_speech_service

echo "== without --voce"
start_speaking_program
exercise_window_shows 1367 769
m=$(said_lines)
click_at "$main" "${minus[@]}"
expect_silence "the subtraction chosen" "$m"
program_loaded libqtexttospeech && fail "a speech plugin was loaded without --voce"
program_loaded libspeechd && fail "speech-dispatcher's client was loaded without --voce"
quit_program

echo "== with --voce, no screen reader, no session bus"
start_speaking_program --voce
exercise_window_shows 1367 769
wait_until 10 program_loaded libqtexttospeech_speechd ||
    fail "Qt's plugin for speech-dispatcher was not loaded"

# A whole exercise clicked and typed, what is said checked at each of its
# steps: the operation's button (OPERATION names the array of its place),
# the two operands each confirmed with OK, the answer and VAI; EXPECTED names
# the array of the four texts said.
voiced_exercise() {
    local what=$1 first=$3 second=$4 answer=$5
    local -n operation=$2 expected=$6
    local m
    m=$(said_lines)
    click_at "$main" "${operation[@]}"
    expect_voice "$what: the operation chosen" "$m" "${expected[0]}"
    xdotool type --delay 50 -- "$first"
    m=$(said_lines)
    click_at "$main" "${first_ok[@]}"
    expect_voice "$what: the first operand confirmed" "$m" "${expected[1]}"
    xdotool type --delay 50 -- "$second"
    m=$(said_lines)
    click_at "$main" "${second_ok[@]}"
    expect_voice "$what: the second operand confirmed" "$m" "${expected[2]}"
    xdotool type --delay 50 -- "$answer"
    judged "$what: judged" expect_voice "${expected[3]}"
}

# VAI clicked, the result window awaited, then EXPECTATION (expect_voice or
# expect_silence) of what is said since the click, and the window hidden.
judged() {
    local what=$1 expectation=$2
    shift 2
    local m
    m=$(said_lines)
    click_at "$main" "${go[@]}"
    result=$(wait_for_window "Risultato")
    wait_until 20 is_active "$result" || fail "$what: VAI did not bring the result window"
    "$expectation" "$what" "$m" "$@"
    hide_result_window_with_enter
}

voiced_exercise "7 - 9 = -2" minus 7 9 -2 subtraction
voiced_exercise "7 : 2 = 3" divide 7 2 3 division

# Orca started by hand, not by the desktop's switch: found by its process's
# name, on this display only. A stand-in by that name does: sleep, copied.
cp "$(command -v sleep)" "$workdir/orca"
start_stand_in() {
    DISPLAY=$1 "$workdir/orca" 600 &
    stand_in_pid=$!
    pids+=("$stand_in_pid")
}
stop_stand_in() {
    kill "$stand_in_pid"
    wait "$stand_in_pid" 2>/dev/null || true
}
start_stand_in :99999
judged "judged again, an Orca on another display" expect_voice "${division[3]}"
stop_stand_in
start_stand_in "$DISPLAY"
judged "judged again, an Orca on this display" expect_silence
stop_stand_in
judged "judged again, that Orca gone" expect_voice "${division[3]}"

# The box's message is in English, and said so.
xdotool key BackSpace
xdotool type --delay 50 abc
m=$(said_lines)
click_at "$main" "${go[@]}"
box=$(wait_for_window "calcolo-mentale")
language=en expect_voice "a failed verdict: the error box" "$m" "'abc' is not a valid integer value."
wait_until 20 is_active "$box" || fail "the error box did not become active"
xdotool key Return
# The answer was no number: the verdict's failure, the result window behind the box.
wait_until 20 is_active "$result" || fail "the result window did not become active after the box"
hide_result_window_with_enter
quit_program

echo "== with --voce and Orca, the desktop's screen-reader switch on"
start_session_bus
# As a desktop's switch for the screen reader leaves the accessibility bus.
/usr/libexec/at-spi-bus-launcher --launch-immediately --screen-reader=1 >"$workdir/at-spi.log" 2>&1 &
bus_pids=("$!" ${bus_pids[@]+"${bus_pids[@]}"})
start_screen_reader
said_within=10

m=$(said_lines)
o=$(mark)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_speaking_program --voce
exercise_window_shows 1367 769
expect_said "the start" "$o" "Calcolo mentale frame." "ESCI push button."
orca_hears_a_division
expect_silence "the whole road, Orca reading it" "$m" 0
program_loaded libqtexttospeech_speechd || fail "the voice was not on"

# The switch turned off, as the desktop's settings do: the voice speaks again.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
    string:ScreenReaderEnabled variant:boolean:false >/dev/null ||
    fail "the screen-reader switch could not be turned off"
o=$(mark)
xdotool key Return
wait_until 20 is_active "$main" || fail "the exercise window did not become active again"
expect_said "the result window left with Enter" "$o" "qual è il risultato? text." "3."
m=$(said_lines)
xdotool key alt+v
wait_until 20 is_active "$result" || fail "Alt+V did not bring the result window"
expect_voice "7 : 2 = 3 judged again, the switch off" "$m" "${division[3]}"
hide_result_window_with_enter
quit_program
echo "PASS"
