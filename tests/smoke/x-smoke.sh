#!/usr/bin/env bash
# The built program on a real X server: its main window maps, a whole
# exercise reaches the result window, and "ESCI" ends the process cleanly.
# Usage: x-smoke.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

program=$1
start_x
start_program "$program"

main=$(wait_for_window "Calcolo mentale")
echo "main window mapped: $main"

# Centres of the elements, from the top-left of the client area.
click_at "$main" 28 204   # "+"
xdotool type --delay 50 5
click_at "$main" 628 144  # first "OK"
xdotool type --delay 50 7
click_at "$main" 628 192  # second "OK"
xdotool type --delay 50 12
click_at "$main" 628 256  # "VAI"

result=$(wait_for_window "Risultato")
echo "result window mapped: $result"

click_at "$main" 493 324  # "ESCI"
wait_for_exit
[[ "$program_status" == 0 ]] || fail "the program ended with status $program_status: $(cat "$workdir/program.log")"
echo "PASS: the program ended with status 0"
