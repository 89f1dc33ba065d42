#!/usr/bin/env bash
# The built program with its keypad on a real X server with a real window manager (openbox),
# driven only by real X input (xdotool). Without --tastierino no keypad maps. With it, the
# keypad's window maps beside the exercise window, the road of 7 - 9 = -2 is answered with clicks
# on the keypad alone (a wrong digit put right with its rubbing-out key), the exercise window
# stays active after every key and the keypad never gets the input focus; the keyboard still
# types beside it; the keypad follows the exercise window when it moves. The screenshots and
# the log stay in OUTDIR; keypad-beside.png there is the keypad beside the exercise window.
# Usage: desktop-keypad.sh PROGRAM SCREEN-SHOT-TOOL OUTDIR
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/drill-on-screen.sh"

program=$1
screen_shot=$2
outdir=$3
mkdir -p "$outdir"
rm -f "$outdir"/*.png
log="$outdir/desktop-keypad.log"
exec 3>&1 >"$log" 2>&1
trap 'cleanup; cat "$log" >&3' EXIT

screen_width=1367
screen_height=769
minus=(28 236)

# On a screen 1280 wide or wider the keys are 64 pixels with gaps of 8: the keypad is
# 3 * 64 + 4 * 8 = 224 by 4 * 64 + 5 * 8 = 296, and a key's middle is 8 + 32 = 40 from the
# keypad's corner, then 72 more a column or a row.
keypad_width=224
keypad_height=296
declare -A key_at=(
    [1]="40 40" [2]="112 40" [3]="184 40"
    [4]="40 112" [5]="112 112" [6]="184 112"
    [7]="40 184" [8]="112 184" [9]="184 184"
    [meno]="40 256" [0]="112 256" [cancella]="184 256"
)

step() {
    echo "-- $(date +%T.%3N) $*"
}

# Where the keypad stands beside the exercise window whose frame is at X Y: 8 to its right, top
# edges level.
keypad_beside() {
    echo "$(($1 + 702 + 8)) $2 $keypad_width $keypad_height"
}

# A click on a key of the keypad, by the name a screen reader hears; the exercise window is still
# the active one afterwards, and the input focus is nowhere in the keypad. The click and its
# check go through the same server, in order: once a Shift typed after the click has reached the
# exercise window, the program has handled the click too.
tap() {
    local key=$1 before
    read -r -a at <<<"${key_at[$key]}"
    before=$(user_time_of "$main")
    click_at "$keypad" "${at[@]}"
    xdotool key shift
    wait_until 20 user_time_changed "$main" "$before" ||
        fail "after the key $key, a Shift did not reach the exercise window: the active window is $(xdotool getactivewindow), the focus in $(xdotool getwindowfocus), the keypad is $keypad"
    is_active "$main" || fail "after the key $key the active window is $(xdotool getactivewindow)"
    focus_outside_keypad || fail "after the key $key the input focus is in the keypad"
}

focus_outside_keypad() {
    local focused
    focused=$(xdotool getwindowfocus)
    [[ "$focused" != "$keypad" && "$(frame_of "$focused")" != "$(frame_of "$keypad")" ]]
}

# When the program last took a key or a click in WINDOW, as it tells the window manager (on a
# window of its own for that, if the window manager asks for one).
user_time_of() {
    local window=$1 time_window
    time_window=$(xprop -id "$window" _NET_WM_USER_TIME_WINDOW | awk '/window id/ { print $NF }')
    xprop -id "${time_window:-$window}" _NET_WM_USER_TIME | awk '/=/ { print $NF }'
}

frame_moved_from() {
    ! frame_geometry_is "$main" "$1"
}

user_time_changed() {
    [[ "$(user_time_of "$1")" != "$2" ]]
}

# The result window's headline and verdict lines, cut out of a grab into FILE-headline.png and
# FILE-verdict.png.
cut_verdict() {
    local grab=$1 out=$2 x y
    read -r x y _ <<<"$(geometry_of "$result")"
    "$screen_shot" crop "$grab" "$out-headline.png" $((x + headline[0])) $((y + headline[1])) \
        "${headline[2]}" "${headline[3]}"
    "$screen_shot" crop "$grab" "$out-verdict.png" $((x + verdict[0])) $((y + verdict[1])) \
        "${verdict[2]}" "${verdict[3]}"
}

start_x "${screen_width}x${screen_height}x24"
start_window_manager

step "without the switch (and without a touch screen) no keypad maps"
start_program "$program"
exercise_window_shows "$screen_width" "$screen_height"
# Any window of the program's would have mapped with the exercise window, inside its show.
[[ -z "$(xdotool search --onlyvisible --name '^Tastierino$')" ]] ||
    fail "a keypad mapped without the switch"
click_at "$main" "${quit[@]}"
wait_for_exit
[[ "$program_status" == 0 ]] || fail "the program without the switch ended with status $program_status"

start_program "$program" --tastierino

step "the keypad maps beside the exercise window, which stays active"
exercise_window_shows "$screen_width" "$screen_height"
keypad=$(wait_for_window "Tastierino")
beside=$(keypad_beside "${main_frame[0]}" "${main_frame[1]}")
wait_until 20 frame_geometry_is "$keypad" "$beside" ||
    fail "the keypad's frame is at $(frame_box "$keypad"), not at $beside"
is_active "$main" || fail "the exercise window is not active beside the keypad"
xprop -id "$keypad" WM_HINTS | grep -q 'accepts input or input focus: False' ||
    fail "the keypad's window asks for the input focus: $(xprop -id "$keypad" WM_HINTS)"
read -r -a keypad_frame <<<"$beside"
shoot "$outdir/01-start.png" 0 0 "$screen_width" "$screen_height" ||
    fail "the screen did not settle"

step "7 - 9 = -2 with the keypad, a wrong digit put right"
click_at "$main" "${minus[@]}"
tap 7
click_at "$main" "${first_ok[@]}"
tap 9
click_at "$main" "${second_ok[@]}"
tap meno
tap 3
tap cancella
tap 2
shoot "$outdir/02-answer-tapped.png" "${main_frame[@]}" || fail "the exercise window did not settle"
click_at "$main" "${go[@]}"
result_window_shows "$outdir/03-result.png" answer_shown
cut_verdict "$outdir/03-result.png" "$workdir/tapped"
(($(label_width "$outdir/03-result.png" "${headline[@]}") > 0)) || fail "no headline in the result window"

step "the keyboard beside the keypad: 5 + 7 = 12 typed, praised alike"
hide_result_window_with_enter
type_five_plus_seven_is_twelve
click_at "$main" "${go[@]}"
result_window_shows "$outdir/04-result-typed.png" answer_shown
cut_verdict "$outdir/04-result-typed.png" "$workdir/typed"
cmp -s "$workdir/tapped-headline.png" "$workdir/typed-headline.png" ||
    fail "the tapped answer's headline is not BRAVISSIMO, as the typed 5 + 7 = 12 has it"
cmp -s "$workdir/tapped-verdict.png" "$workdir/typed-verdict.png" ||
    fail "the tapped answer was not judged right, as the typed 5 + 7 = 12 is"
hide_result_window_with_enter

step "the keypad follows the exercise window when it moves"
# As the window manager moves it when the child drags its title bar.
xdotool windowmove "$main" 40 60
wait_until 20 frame_moved_from "${main_frame[*]}" ||
    fail "the exercise window did not move: $(frame_box "$main")"
read -r -a main_frame <<<"$(frame_box "$main")"
beside=$(keypad_beside "${main_frame[0]}" "${main_frame[1]}")
wait_until 20 frame_geometry_is "$keypad" "$beside" ||
    fail "the keypad's frame is at $(frame_box "$keypad"), not at $beside beside ${main_frame[*]}"
is_active "$main" || fail "the exercise window is not active after it moved"
shoot "$outdir/keypad-beside.png" 0 0 "$screen_width" "$screen_height" ||
    fail "the screen did not settle"
"$screen_shot" cutout "$outdir/keypad-beside.png" "$outdir/keypad-beside.png" "${main_frame[@]}" $beside
tap 1

step "ESCI ends the program with status 0"
click_at "$main" "${quit[@]}"
wait_for_exit
[[ "$program_status" == 0 ]] || fail "the program ended with status $program_status: $(cat "$workdir/program.log")"
echo "PASS: screenshots in $outdir"
