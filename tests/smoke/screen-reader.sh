#!/usr/bin/env bash
# The built program with Debian's screen reader, Orca, listening: what a
# blind child hears at each step of the drill, driven by real X input (the
# mouse and the access keys) on a private X server, session bus and
# accessibility bus. Orca speaks into its log, not to a sound device; each
# step waits for the utterances it expects, in their order. The spoken lines
# of every step are kept in OUTDIR/screen-reader.log.
# Usage: screen-reader.sh PROGRAM ORCA-READER OUTDIR

source "$(dirname "${BASH_SOURCE[0]}")/adopt-orphans.sh" "$@"

source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/drill-on-screen.sh"
source "$(dirname "${BASH_SOURCE[0]}")/orca-session.sh"

program=$1
reader=$2
outdir=$3
mkdir -p "$outdir"
log="$outdir/screen-reader.log"
exec 3>&1 >"$log" 2>&1

trap 'stop_screen_reader_session "$outdir"; cat "$log" >&3' EXIT
said_within=10

# A click as Orca must see it. Orca handles a mouse press by looking where
# the focus is at that moment; a press it handles late, once the click has
# opened a window or moved the focus, makes it move there silently. The
# program has the windows read out all the same, but a step's speech should
# not depend on that timing, so the button is held until Orca has handled
# the press. A press that activates a window does so as it goes down, so
# there the race is met all the same (the click back on the result window).
click_held() {
    local window=$1 x=$2 y=$3 before
    before=$(presses_handled)
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1
    wait_until 5 presses_handled_beyond "$before" || true
    xdotool mouseup 1
}

presses_handled() {
    grep -c '^^^^^^ PROCESS OBJECT EVENT mouse:button:1p' "$spoken" || true
}

presses_handled_beyond() {
    (($(presses_handled) > $1))
}

# Acts on the program's elements through the accessibility bus, as
# assistive technology does: "press NAME" presses the push button NAME;
# "reads NAME TEXT" is true if the entry field NAME holds TEXT.
on_accessibility_bus() {
    /usr/bin/python3 - "$@" <<'ATSPI'
import sys
import pyatspi

ROLES = {"press": pyatspi.ROLE_PUSH_BUTTON, "reads": pyatspi.ROLE_TEXT}


def find(node, name, role):
    # By index: iterating a node of Qt's gives no children here.
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        if child.name == name and child.getRole() == role:
            return child
        found = find(child, name, role)
        if found is not None:
            return found
    return None


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return True
    return False


def reads(field, text):
    return field.queryText().getText(0, -1) == text


what, name = sys.argv[1], sys.argv[2]
for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.name != "calcolo-mentale":
        continue
    element = find(app, name, ROLES[what])
    if element is None:
        continue
    if press(element) if what == "press" else reads(element, sys.argv[3]):
        sys.exit(0)
sys.exit(1)
ATSPI
}

# Presses a button as a switch device does: it reaches buttons that mouse
# and keyboard cannot reach at that moment, such as "VAI" while the result
# window is active.
press_by_accessibility() {
    on_accessibility_bus press "$1" || fail "no button \"$1\" to press on the accessibility bus"
}

# True once the entry field named NAME holds TEXT: typed keys reach the
# program through the screen reader, which passes them on late, so a step
# that follows typing waits for them.
field_reads() {
    on_accessibility_bus reads "$1" "$2"
}

# Keys as Orca must hear them: Orca handles the windows' events in order
# and may lag behind; a key that arrives before it has followed the focus
# is heard in the wrong place. Each step therefore waits for what it makes
# Orca say before the next begins.

# Bare corner of a window's background, and the answer field.
bare_corner=(12 12)
answer_field=(524 250)

# What Orca says of the answer field, by its prompt.
answer_prompt="qual è il risultato? text."
right="è il risultato giusto !"

private_environment
start_x 1367x769x24
start_window_manager
start_session_bus
start_accessibility_bus
start_screen_reader

m=$(mark)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$program"
exercise_window_shows 1367 769
expect_said "the start" "$m" "Calcolo mentale frame." "ESCI push button."

m=$(mark)
click_held "$main" "${plus[@]}"
expect_said "the addition chosen with the mouse" "$m" "inserire il primo addendo: text." "0 selected."
xdotool type --delay 50 5
wait_until 10 field_reads "inserire il primo addendo:" 5 || fail "the first operand never read 5"
m=$(mark)
click_held "$main" "${first_ok[@]}"
expect_said "the first operand confirmed" "$m" "inserire il secondo addendo text." "0 selected."
xdotool type --delay 50 7
wait_until 10 field_reads "inserire il secondo addendo" 7 || fail "the second operand never read 7"
m=$(mark)
click_held "$main" "${second_ok[@]}"
expect_said "the second operand confirmed" "$m" "$answer_prompt" "0 selected."
xdotool type --delay 50 12
wait_until 10 field_reads "qual è il risultato?" 12 || fail "the answer field never read 12"
m=$(mark)
click_held "$main" "${go[@]}"
result=$(wait_for_window "Risultato")
expect_said "5 + 7 = 12 through VAI" "$m" "alert Risultato." "BRAVISSIMO 12 $right" "ESCI push button."

m=$(mark)
xdotool key Return
wait_until 20 is_unmapped "$result" || fail "Enter did not hide the result window"
expect_said "the result window left with Enter on its button" "$m" "$answer_prompt" "12."

# The 3 lands after the 12, nothing being selected: the answer is now 123.
xdotool type --delay 50 3
m=$(mark)
xdotool key alt+v
wait_until 20 is_active "$result" || fail "Alt+V did not bring the result window"
expect_said "a wrong answer, 123, through Alt+V" "$m" "alert Risultato." "ATTENZIONE 123 non è corretto!" "RIPROVA push button."

# Orca takes a window's deactivation as such only shortly after some input
# of the child's: a switch device gives it, a press over the bus does not,
# so a key (Shift, which does nothing here) goes just before.
m=$(mark)
xdotool key shift
press_by_accessibility VAI
expect_said "VAI pressed again while the result window is active" "$m" "alert Risultato." "ATTENZIONE 123 non è corretto!" "RIPROVA push button."

m=$(mark)
click_held "$main" "${answer_field[@]}"
wait_until 20 is_active "$main" || fail "a click on the answer did not bring the exercise window back"
expect_said "back in the answer with the mouse" "$m" "$answer_prompt"
# Back to the result window by a click, which activates it as the button
# goes down: Orca, still handling the press, often takes the window for the
# active one before its activation arrives, and the window must be read out
# all the same.
m=$(mark)
click_held "$result" "${bare_corner[@]}"
wait_until 20 is_active "$result" || fail "a click did not bring the result window back"
expect_said "123 judged again by a click on the result window" "$m" "alert Risultato." "ATTENZIONE 123 non è corretto!" "RIPROVA push button."

m=$(mark)
xdotool key alt+F4
wait_until 20 is_unmapped "$result" || fail "Alt+F4 did not hide the result window"
wait_until 20 is_active "$main" || fail "the exercise window did not become active again"
expect_said "the result window closed by the window manager" "$m" "$answer_prompt" "123."

orca_hears_a_division

m=$(mark)
xdotool key Return
wait_until 20 is_active "$main" || fail "the exercise window did not become active again"
expect_said "the result window left with Enter again" "$m" "$answer_prompt" "3."
xdotool key BackSpace
xdotool type --delay 50 abc
m=$(mark)
xdotool key alt+v
expect_said "a failed verdict: the error box" "$m" "alert calcolo-mentale." "'abc' is not a valid integer value." "OK push button."
failed=$m
m=$(mark)
xdotool key Return
expect_said "the error box dismissed" "$m" "alert Risultato." "abc." "ESCI push button."
# A verdict would be read out before the exercise window that Alt+F4 brings back: once that is
# read, nothing of the failed verdict can still come.
m=$(mark)
xdotool key alt+F4
wait_until 20 is_active "$main" || fail "the exercise window did not become active again"
expect_said "the result window closed after a failed verdict" "$m" "$answer_prompt" "abc."
expect_unsaid "a failed verdict, and after it" "$failed" "BRAVISSIMO" "ATTENZIONE" "$right" "ed il resto"

click_at "$main" "${quit[@]}"
wait_for_exit
[[ "$program_status" == 0 ]] || fail "the program ended with status $program_status: $(cat "$workdir/program.log")"
echo "PASS"
