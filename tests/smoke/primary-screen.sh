#!/usr/bin/env bash
# The built program on a desktop of two monitors side by side, the primary
# one on the right (a laptop left of the big monitor the child uses) and
# lower, so that neither of its edges is at the screen's origin, under a
# window manager, driven by real X input: the exercise window opens centred
# on the primary monitor, and the result window's first place is on that
# monitor too, at its own offset from the monitor's corner; moved by the
# child past another monitor's edges, it comes back whole onto the primary.
# Every place is the program's own (see start_window_manager). A screenshot of each step
# goes to OUTDIR next to the log.
# Usage: primary-screen.sh PROGRAM MONITORS-TOOL SCREEN-SHOT-TOOL OUTDIR
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/drill-on-screen.sh"

program=$1
monitors=$2
screen_shot=$3
outdir=$4
mkdir -p "$outdir"
rm -f "$outdir"/*.png
log="$outdir/primary-screen.log"
exec 3>&1 >"$log" 2>&1
trap 'cleanup; cat "$log" >&3' EXIT

# The laptop's screen, and the primary monitor, taller, 200 pixels lower
# and with an odd vertical margin around the exercise window (centring
# truncates it).
laptop_width=1280
laptop_height=800
primary_left=$laptop_width
primary_top=200
primary_width=1280
primary_height=1025

step() {
    echo "-- $(date +%T.%3N) $*"
}

# Waits until the result window's frame stands at "LEFT TOP", where the
# program put it, and keeps a screenshot of it in FILE.
result_window_stands_at() {
    local place="$1 ${result_frame[2]} ${result_frame[3]}" file=$2 frame
    wait_until 20 frame_geometry_is "$result" "$place" ||
        fail "the result window's frame is at $(frame_box "$result"), not at $place"
    placed_by_program "$result" ||
        fail "the result window is not where the program asked: $(xprop -id "$result" WM_NORMAL_HINTS)"
    read -r -a frame <<<"$place"
    shoot "$file" "${frame[@]}" || fail "the result window did not settle"
}

monitors_ready() {
    grep -qsx ready "$workdir/monitors.out"
}

start_x "$((laptop_width + primary_width))x$((primary_top + primary_height))x24"
"$monitors" "LEFT:${laptop_width}x${laptop_height}+0+0" \
    "RIGHT:${primary_width}x${primary_height}+${primary_left}+${primary_top}:primary" \
    >"$workdir/monitors.out" 2>&1 &
pids+=($!)
wait_until 20 monitors_ready || fail "the two monitors were not made: $(cat "$workdir/monitors.out")"
start_window_manager
start_program "$program"

step "the exercise window opens centred on the primary monitor, on the right"
main=$(wait_for_window "Calcolo mentale")
wait_until 20 is_active "$main" || fail "the exercise window did not become active"
centred="$((primary_left + (primary_width - 702) / 2)) $((primary_top + (primary_height - 375) / 2)) 702 375"
wait_until 20 frame_geometry_is "$main" "$centred" ||
    fail "the exercise window's frame is at $(frame_box "$main"), not at $centred"
placed_by_program "$main" ||
    fail "the exercise window is not where the program asked: $(xprop -id "$main" WM_NORMAL_HINTS)"
read -r -a main_frame <<<"$(frame_box "$main")"
shoot "$outdir/01-start.png" "${main_frame[@]}" || fail "the exercise window did not settle"

step "5 + 7 = 12 through VAI: the result window's first place is on the primary monitor"
type_five_plus_seven_is_twelve
click_at "$main" "${go[@]}"
result=$(wait_for_window "Risultato")
wait_until 20 is_active "$result" || fail "the result window did not become active"
# Its offset from the monitor's corner; the window fits there whole, so
# nothing pulls it back inside the monitor.
result_window_stands_at "$((primary_left + result_frame[0])) $((primary_top + result_frame[1]))" \
    "$outdir/02-result.png"

step "moved past the laptop's left and top edges and closed there, it comes back whole on the primary monitor"
frame_hangs_past_left_and_top() {
    local left top
    read -r left top _ <<<"$(frame_box "$1")"
    ((left < 0 && top < 0))
}
xdotool windowmove --sync "$(frame_of "$result")" -100 -20
wait_until 20 frame_hangs_past_left_and_top "$result" ||
    fail "the result window could not be moved past the laptop's edges: at $(frame_box "$result")"
hide_result_window_with_enter
click_at "$main" "${go[@]}"
wait_until 20 is_active "$result" || fail "the result window did not become active again"
# At its offset from the laptop's corner it would hang past the primary monitor's left and top
# edges, onto the laptop; pulled back, it stands whole at the primary monitor's corner.
result_window_stands_at "$primary_left $primary_top" "$outdir/03-result-whole.png"

step "ESCI ends the program with status 0"
click_at "$main" "${quit[@]}"
wait_for_exit
[[ "$program_status" == 0 ]] || fail "the program ended with status $program_status: $(cat "$workdir/program.log")"
echo "PASS: screenshots in $outdir"
