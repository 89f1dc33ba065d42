#!/usr/bin/env bash
# The built program on a real X server with a real window manager (openbox),
# driven only by real X input (xdotool): where the windows map, the whole
# road of an exercise, the focus after the result window hides, the error
# box (a dialog of its window), the window manager's close, and the end. A screenshot of each step
# goes to OUTDIR next to the log; drill.png there is the picture of the
# drill that the desktop's software centres show: copy it over
# packaging/screenshots/drill.png when the windows' looks change.
# Usage: desktop-e2e.sh PROGRAM SCREEN-SHOT-TOOL OUTDIR
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/drill-on-screen.sh"

program=$1
screen_shot=$2
outdir=$3
mkdir -p "$outdir"
rm -f "$outdir"/*.png
# Everything said goes to the log beside the screenshots, and is shown at the end.
log="$outdir/desktop-e2e.log"
exec 3>&1 >"$log" 2>&1
trap 'cleanup; cat "$log" >&3' EXIT

# A laptop's screen, one pixel wider and higher so that centring divides an
# odd margin (with truncation); wide enough for the result window to leave
# the finished exercise in sight.
screen_width=1367
screen_height=769

step() {
    echo "-- $(date +%T.%3N) $*"
}

answer_wider_than() {
    local width=$1 grab=$2
    (($(label_width "$grab" "${answer[@]}") > width))
}

remainder_shown() {
    (($(label_width "$1" "${remainder[@]}") > 0))
}

same_result_window_as() {
    local reference=$1 grab=$2
    "$screen_shot" crop "$grab" "$workdir/result-now.png" "${result_frame[@]}"
    cmp -s "$reference" "$workdir/result-now.png"
}

is_gone() {
    ! is_viewable "$1"
}

# What the window manager is told of a window: one property, as xprop prints it.
property_of() {
    xprop -id "$1" "$2"
}

# The box belongs to its window: a modal dialog transient for it, which the
# window manager offers no way to minimise or maximise, and which stays above
# it when the window is clicked.
box_is_a_dialog_of() {
    local box=$1 window=$2 transient_for actions
    # The types in order of preference; the first is the one meant.
    property_of "$box" _NET_WM_WINDOW_TYPE | grep -Eq '= _NET_WM_WINDOW_TYPE_DIALOG(,|$)' ||
        fail "the error box is no dialog: $(property_of "$box" _NET_WM_WINDOW_TYPE)"
    property_of "$box" _NET_WM_STATE | grep -q '_NET_WM_STATE_MODAL' ||
        fail "the error box is not modal: $(property_of "$box" _NET_WM_STATE)"
    transient_for=$(property_of "$box" WM_TRANSIENT_FOR | awk '/window id/ { print $NF }')
    [[ -n "$transient_for" ]] && (("$transient_for" == "$window")) ||
        fail "the error box is transient for ${transient_for:-no window}, not for $(printf '0x%x' "$window")"
    # Motif hints: flags, functions, decorations; what every window manager
    # is asked. Functions 8 and 16, decorations 32 and 64: minimise, maximise.
    local hints
    read -r -a hints <<<"$(property_of "$box" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')"
    (((hints[1] & 0x18) == 0 && (hints[2] & 0x60) == 0)) ||
        fail "the error box asks for minimise or maximise: $(property_of "$box" _MOTIF_WM_HINTS)"
    actions=$(property_of "$box" _NET_WM_ALLOWED_ACTIONS)
    echo "$actions"
    [[ "$actions" == *_NET_WM_ACTION_CLOSE* ]] || fail "no allowed actions on the error box: $actions"
    [[ "$actions" != *_NET_WM_ACTION_MAXIMIZE* ]] || fail "the error box can be maximised: $actions"
    # Openbox offers to minimise any dialog, but minimises its window with
    # it; bringing the window back brings the box back above it.
    xdotool windowminimize "$box"
    wait_until 20 is_unmapped "$window" || fail "the error box was minimised without its window"
    is_unmapped "$box" || fail "the error box stayed while its window was minimised"
    xdotool windowactivate "$window"
    wait_until 20 is_viewable "$box" || fail "the error box did not come back with its window"
    wait_until 20 is_active "$box" || fail "the error box did not become active again"
    # The window manager has given the box the focus; the program hears of
    # it a moment later, and a key before that would go nowhere.
    sleep 1
    click_at "$window" 5 5
    # A Shift pressed after the click reaches the program after it: once the program has taken
    # the Shift in the box, whatever the click would do has been done.
    local before
    before=$(user_time_of "$box")
    xdotool key shift
    wait_until 20 user_time_changed "$box" "$before" || fail "the box did not take a Shift"
    is_viewable "$box" || fail "a click on its window hid the error box"
    above_in_stacking "$box" "$window" || fail "a click on its window put it above the error box"
}

# When the program last took a key or a click in WINDOW, as it tells the window manager (on a
# window of its own for that, if the window manager asks for one).
user_time_of() {
    local window=$1 time_window
    time_window=$(property_of "$window" _NET_WM_USER_TIME_WINDOW | awk '/window id/ { print $NF }')
    property_of "${time_window:-$window}" _NET_WM_USER_TIME | awk '/=/ { print $NF }'
}

user_time_changed() {
    [[ "$(user_time_of "$1")" != "$2" ]]
}

# True if the first window is above the second in the window manager's stacking order.
above_in_stacking() {
    local upper=$1 lower=$2 stacking id position=0 upper_at=-1 lower_at=-1
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    for id in $stacking; do
        (("$id" == "$upper")) && upper_at=$position
        (("$id" == "$lower")) && lower_at=$position
        position=$((position + 1))
    done
    ((upper_at > lower_at && lower_at >= 0))
}

start_x "${screen_width}x${screen_height}x24"
start_window_manager
start_program "$program"

step "the exercise window maps centred on the screen"
exercise_window_shows "$screen_width" "$screen_height"
shoot "$outdir/01-start.png" "${main_frame[@]}" || fail "the exercise window did not settle"

step "5 + 7 = 12 through VAI"
type_five_plus_seven_is_twelve
shoot "$outdir/02-answer-typed.png" "${main_frame[@]}" || fail "the exercise window did not settle"
click_at "$main" "${go[@]}"

step "the result window maps at its place, active, with its verdict"
result_window_shows "$outdir/03-result.png" answer_shown
"$screen_shot" crop "$outdir/03-result.png" "$workdir/praise.png" "${result_frame[@]}"
praise_answer=$(label_width "$outdir/03-result.png" "${answer[@]}")
praise_verdict=$(label_width "$outdir/03-result.png" "${verdict[@]}")
(($(label_width "$outdir/03-result.png" "${headline[@]}") > 0)) || fail "no headline in the result window"
(($(label_width "$outdir/03-result.png" "${remainder[@]}") == 0)) || fail "a remainder line after an addition"
"$screen_shot" cutout "$outdir/03-result.png" "$outdir/drill.png" "${main_frame[@]}" "${result_frame[@]}"

step "Enter hides the result window; the focus is back in the answer, its text not selected"
hide_result_window_with_enter
shoot "$outdir/04-result-hidden.png" "${result_frame[@]}" || fail "the screen did not settle"
# A 3 typed now lands after the 12 (not in place of it, not elsewhere), so
# the next verdict judges 123: a longer answer and the shorter sentence of
# a wrong result. Taking it back gives the very same picture as before.
xdotool type --delay 50 3
click_at "$main" "${go[@]}"
result_window_shows "$outdir/05-answer-123.png" answer_wider_than "$praise_answer"
(($(label_width "$outdir/05-answer-123.png" "${verdict[@]}") < praise_verdict)) ||
    fail "123 was not judged wrong"
hide_result_window_with_enter
xdotool key BackSpace
click_at "$main" "${go[@]}"
result_window_shows "$outdir/06-answer-12-again.png" same_result_window_as "$workdir/praise.png"
hide_result_window_with_enter

step "':' 5 and 0 with VAI: the error box, no result window; Enter dismisses it"
click_at "$main" "${divide[@]}"
xdotool type --delay 50 5
click_at "$main" "${first_ok[@]}"
xdotool type --delay 50 0
click_at "$main" "${second_ok[@]}"
click_at "$main" "${go[@]}"
box=$(wait_for_window "calcolo-mentale")
wait_until 20 is_active "$box" || fail "the error box did not become active"
read -r -a box_frame <<<"$(frame_box "$box")"
shoot "$outdir/07-division-by-zero.png" "${box_frame[@]}" || fail "the error box did not settle"
is_viewable "$result" && fail "the result window showed after a division by zero"
box_is_a_dialog_of "$box" "$main"
xdotool key Return
wait_until 20 is_gone "$box" || fail "Enter did not dismiss the error box"
wait_until 20 is_active "$main" || fail "the exercise window did not become active after the error box"
shoot "$outdir/08-box-dismissed.png" "${main_frame[@]}" || fail "the exercise window did not settle"
is_viewable "$result" && fail "the result window showed after the error box"

step "the window manager's close only hides the result window"
# Back to the second operand (Shift+Tab selects it), 5 instead of 0, then
# the answer 1: a correct division, with its remainder line.
xdotool key shift+Tab
xdotool type --delay 50 5
xdotool key Tab
xdotool type --delay 50 1
click_at "$main" "${go[@]}"
result_window_shows "$outdir/09-division.png" remainder_shown
(($(label_width "$outdir/09-division.png" "${verdict[@]}") == praise_verdict)) ||
    fail "5 : 5 = 1 was not judged right"
xdotool key alt+F4
wait_until 20 is_unmapped "$result" || fail "the window manager's close did not hide the result window"
wait_until 20 is_active "$main" || fail "the exercise window did not become active again"
kill -0 "$program_pid" 2>/dev/null || fail "closing the result window ended the program"
shoot "$outdir/10-closed-by-window-manager.png" "${main_frame[@]}" || fail "the screen did not settle"

step "ESCI ends the program with status 0"
click_at "$main" "${quit[@]}"
wait_for_exit
[[ "$program_status" == 0 ]] || fail "the program ended with status $program_status: $(cat "$workdir/program.log")"
echo "PASS: screenshots in $outdir"
