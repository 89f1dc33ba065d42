# The drill's two windows as the real-X tests see them on the screen: where
# the elements they touch are, how a verdict shows, how to wait for each
# window. Sourced after x-session.sh; needs $screen_shot, the grabbing tool.

# The elements the tests touch, from the top-left of their window's inside.
plus=(28 204)
divide=(28 300)
first_ok=(628 144)
second_ok=(628 192)
go=(628 256)
quit=(493 324)
# Where the result window's labels write, out to its inside's right edge.
headline=(168 48 374 55)
answer=(240 144 302 72)
verdict=(88 240 454 55)
remainder=(96 320 330 19)
result_frame=(200 108 544 375)
yellow=ffff00

frame_box() {
    geometry_of "$(frame_of "$1")"
}

# Waits for the exercise window, active and centred on a screen of the given
# size; sets $main and $main_frame.
exercise_window_shows() {
    local screen_width=$1 screen_height=$2
    main=$(wait_for_window "Calcolo mentale")
    wait_until 20 is_active "$main" || fail "the exercise window did not become active"
    local centred="$(((screen_width - 702) / 2)) $(((screen_height - 375) / 2)) 702 375"
    wait_until 20 frame_geometry_is "$main" "$centred" ||
        fail "the exercise window's frame is at $(frame_box "$main"), not at $centred"
    placed_by_program "$main" ||
        fail "the exercise window is not where the program asked: $(xprop -id "$main" WM_NORMAL_HINTS)"
    read -r -a main_frame <<<"$(frame_box "$main")"
}

# "x y w h" of what the result window shows in one of its labels' places,
# in a grab: the smallest rectangle holding every pixel that is not yellow.
label_extent() {
    local grab=$1
    shift
    local x y
    read -r x y _ <<<"$(geometry_of "$result")"
    "$screen_shot" extent "$grab" $((x + $1)) $((y + $2)) "$3" "$4" "$yellow"
}

label_width() {
    label_extent "$@" | cut -d' ' -f3
}

# A verdict is on the screen when the result window's answer label shows text.
answer_shown() {
    (($(label_width "$1" "${answer[@]}") > 0))
}

# Waits until the result window is up, active and at its place, with CHECK
# (see shoot) true of the screen; the screenshot goes to FILE. Sets $result.
result_window_shows() {
    local file=$1
    shift
    result=$(wait_for_window "Risultato")
    wait_until 20 is_active "$result" || fail "the result window did not become active"
    wait_until 20 frame_geometry_is "$result" "${result_frame[*]}" ||
        fail "the result window's frame is at $(frame_box "$result"), not at ${result_frame[*]}"
    placed_by_program "$result" ||
        fail "the result window is not where the program asked: $(xprop -id "$result" WM_NORMAL_HINTS)"
    shoot "$file" "${result_frame[@]}" "$@" || fail "the result window did not show what was expected"
}

# Enter on the result window's focused button hides it; the exercise window
# is active again.
hide_result_window_with_enter() {
    xdotool key Return
    wait_until 20 is_unmapped "$result" || fail "Enter did not hide the result window"
    wait_until 20 is_active "$main" || fail "the exercise window did not become active again"
}

# The road of one exercise, from the start: "+", 5, OK, 7, OK, 12; VAI is left
# to the caller.
type_five_plus_seven_is_twelve() {
    click_at "$main" "${plus[@]}"
    xdotool type --delay 50 5
    click_at "$main" "${first_ok[@]}"
    xdotool type --delay 50 7
    click_at "$main" "${second_ok[@]}"
    xdotool type --delay 50 12
}
