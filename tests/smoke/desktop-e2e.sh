#!/usr/bin/env bash
# The built program on a real X server with a real window manager (openbox),
# driven only by real X input (xdotool): where the windows map, the whole
# road of an exercise, the focus after the result window hides, the error
# box, the window manager's close, and the end. A screenshot of each step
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
