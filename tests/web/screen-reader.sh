#!/usr/bin/env bash
# The browser edition with Debian's screen reader, Orca, listening: what a
# blind child hears at each step of the drill in a real browser (Chromium or
# Firefox ESR, not headless) on a private X server, session bus and
# accessibility bus, driven by real X input: the mouse on one road, the
# access keys on the others. Where to click is asked of the accessibility
# bus, as assistive technology finds the elements. Orca speaks into its log;
# each step waits for the utterances it expects, in their order, and the
# spoken lines of every step are kept in OUTDIR/screen-reader.log.
# Usage: screen-reader.sh chromium|firefox SITE ORCA-READER OUTDIR

source "$(dirname "${BASH_SOURCE[0]}")/../smoke/adopt-orphans.sh" "$@"

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../smoke/x-session.sh"
source "$here/../smoke/orca-session.sh"

browser=$1
site=$2
reader=$3
outdir=$4
mkdir -p "$outdir"
log="$outdir/screen-reader.log"
exec 3>&1 >"$log" 2>&1
trap 'stop_screen_reader_session "$outdir"; cat "$log" >&3' EXIT

# The site on 127.0.0.1, on a port the system picks.
start_server() {
    /usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" \
        >"$workdir/server.out" 2>"$workdir/server.log" &
    pids+=($!)
    wait_until 20 grep -qs ' port ' "$workdir/server.out" || fail "the site's server did not start"
    origin="http://127.0.0.1:$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$workdir/server.out" | head -n1)/"
}

# The browser on the whole screen, with a profile of its own that asks
# nothing on a first start. Each is told to serve assistive technology from
# the start rather than find out, late on a loaded machine, that Orca runs.
start_browser() {
    local profile="$workdir/profile"
    mkdir -p "$profile/Default"
    case $browser in
    chromium)
        # The page is Italian, the browser not: no offer to translate it.
        echo '{"translate": {"enabled": false}}' >"$profile/Default/Preferences"
        ACCESSIBILITY_ENABLED=1 chromium --no-sandbox --user-data-dir="$profile" \
            --no-first-run --no-default-browser-check --password-store=basic \
            --force-renderer-accessibility --kiosk "$origin" >"$workdir/browser.log" 2>&1 &
        ;;
    firefox)
        cat >"$profile/user.js" <<'PREFS'
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.firstRunURL", "");
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.newtabpage.enabled", false);
user_pref("browser.translations.automaticallyPopup", false);
PREFS
        GNOME_ACCESSIBILITY=1 firefox-esr --no-remote --profile "$profile" --kiosk "$origin" \
            >"$workdir/browser.log" 2>&1 &
        ;;
    *) fail "no such browser: $browser" ;;
    esac
    pids+=($!)
}

# The page as assistive technology finds it (page-on-bus.py).
on_bus() {
    /usr/bin/python3 "$here/page-on-bus.py" "$browser" "$@"
}

# A click in the middle of the element NAME of ROLE as the bus places it on
# the screen. The button is held until Orca has handled the press: a press
# it handles late, once the click has moved the focus, makes it follow
# silently, and a step's speech should not depend on that timing.
click_on() {
    local point before
    point=$(wait_until_says 20 on_bus centre "$@") || fail "no $2 \"$1\" on the screen"
    before=$(presses_handled)
    xdotool mousemove ${point} mousedown 1
    wait_until 5 presses_handled_beyond "$before" || true
    xdotool mouseup 1
}

# Runs a command until it succeeds (at most SECONDS) and prints what it printed.
wait_until_says() {
    local seconds=$1 said
    shift
    local deadline=$((${EPOCHREALTIME/./} + seconds * 1000000))
    until said=$("$@"); do
        ((${EPOCHREALTIME/./} < deadline)) || return 1
        sleep 0.2
    done
    echo "$said"
}

presses_handled() {
    grep -c '^^^^^^ PROCESS OBJECT EVENT mouse:button:1p' "$spoken" || true
}

presses_handled_beyond() {
    (($(presses_handled) > $1))
}

# Keys typed into the field whose prompt is PROMPT, and waited for until the
# field holds TEXT: the keys reach the page through the screen reader, which
# may pass them on late.
type_into() {
    local prompt=$1 keys=$2 text=$3
    xdotool type --delay 50 "$keys"
    wait_until 20 on_bus reads "$prompt" "$text" || fail "the field \"$prompt\" never read $text"
}

# An access key as a child presses it: Alt, the letter down and up, then Alt
# up; Orca takes a letter released after Alt as a browse-mode key of its own.
access_key() {
    xdotool keydown alt key "$1" keyup alt
}

answer_prompt="qual è il risultato?"
right="è il risultato giusto !"

private_environment
start_x 1366x768x24
start_window_manager
start_session_bus
start_accessibility_bus
# Orca reads a page through once it has loaded. In Firefox that reading
# breaks off when the browser replaces an object it is reading, and Orca
# then stays in it for good: it never switches to focus mode again, so digits
# typed into a field become its own navigation keys. Not what this test is
# about: the reading is switched off.
start_screen_reader sayAllOnLoad=False
start_server

m=$(mark)
start_browser
# A browser's first start on a loaded machine is slow (85 s seen for Firefox).
# On a loaded machine Firefox may replace the page's document object before
# Orca has handled its loading, and Orca then says nothing of it: there the
# step waits until Orca has dequeued the page's loading instead.
page_loaded() {
    said_in_order "$m" "Finished loading Calcolo mentale." ||
        grep -qs 'Dequeued document:load-complete .*(0,0,Calcolo mentale)' "$spoken"
}
wait_until 180 page_loaded || fail "the page loaded: Orca never took it in"
said_within=20
# Chromium names the focused button of the start window (after the window,
# or after the page's heading of the same name); Firefox leaves the reader
# at the top of the page.
if [[ $browser == chromium ]]; then
    expect_said "the start window" "$m" "ESCI push button."
fi
loaded=$m

m=$(mark)
click_on Addizione button
expect_said "the addition chosen with the mouse" "$m" "inserire il primo addendo: entry 0 selected."
# Whatever the reader makes of the page at its loading, such as the closed
# box read out with it, comes before what it says of the first click.
expect_unsaid "the page loaded, and the first click" "$loaded" "calcolo-mentale" "OK push button" "Chiudi"
type_into "inserire il primo addendo:" 5 5
m=$(mark)
click_on "conferma il primo operando" button
expect_said "the first operand confirmed" "$m" "inserire il secondo addendo entry 0 selected."
type_into "inserire il secondo addendo" 7 7
m=$(mark)
click_on "conferma il secondo operando" button
expect_said "the second operand confirmed" "$m" "$answer_prompt entry 0 selected."
type_into "$answer_prompt" 12 12
verdict=$(mark)
click_on VAI button
expect_said "5 + 7 = 12 through VAI" "$verdict" "Risultato dialog" "ESCI push button." "BRAVISSIMO. 12. $right"

m=$(mark)
xdotool key Return
expect_said "the result window left with Enter on its button" "$m" "$answer_prompt entry 12."
# A judgement's news, and anything the window it shows in makes the reader
# say, comes before the answer it goes back to: once that is read, a second
# reading cannot still come.
expect_said_once "5 + 7 = 12 through VAI" "$verdict" "$(mark)" "BRAVISSIMO"
expect_unsaid "5 + 7 = 12 through VAI" "$verdict" "Chiudi"

# The 3 lands after the 12, nothing being selected: the answer is now 123.
type_into "$answer_prompt" 3 123
verdict=$(mark)
access_key v
expect_said "a wrong answer, 123, through Alt+V" "$verdict" "Risultato dialog" "RIPROVA push button." "ATTENZIONE. 123. non è corretto!"
m=$(mark)
xdotool key Return
expect_said "the result window left again" "$m" "$answer_prompt entry 123."
expect_said_once "a wrong answer, 123, through Alt+V" "$verdict" "$(mark)" "ATTENZIONE"

m=$(mark)
access_key d
expect_said "the division chosen with Alt+D" "$m" "inserire il dividendo: entry 0 selected."
type_into "inserire il dividendo:" 7 7
m=$(mark)
access_key o
expect_said "the dividend confirmed with Alt+O" "$m" "inserire il divisore entry 0 selected."
type_into "inserire il divisore" 2 2
m=$(mark)
access_key o
expect_said "the divisor confirmed with Alt+O" "$m" "$answer_prompt entry 0 selected."
type_into "$answer_prompt" 3 3
verdict=$(mark)
access_key v
expect_said "7 : 2 = 3 with the keyboard alone" "$verdict" "Risultato dialog" "ESCI push button." "BRAVISSIMO. 3. $right. ed il resto è: 1"

m=$(mark)
xdotool key Return
expect_said "the result window left with Enter" "$m" "$answer_prompt entry 3."
expect_said_once "7 : 2 = 3 with the keyboard alone" "$verdict" "$(mark)" "ed il resto"
xdotool key BackSpace
type_into "$answer_prompt" abc abc
box=$(mark)
access_key v
# The message, from the box's live region; whether Orca names the box's
# button too as the focus moves there depends on timing.
expect_said "a failed verdict: the error box" "$box" "'abc' is not a valid integer value."
expect_unsaid "a failed verdict" "$box" "BRAVISSIMO" "ATTENZIONE" "$right" "ed il resto"
m=$(mark)
xdotool key Return
# Behind the box the result window shows the answer alone; whether the
# browser names the window again as the focus comes back to its button
# depends on timing.
expect_said "the error box dismissed" "$m" "abc"
dismissed=$m
# What the result window judged behind the box is read out only once the box
# has closed (site/main.js), and the window may be read again as the focus
# comes back to it: a verdict there can come after the answer, later than any
# fixed wait. It would still come before the answer field that the window's
# closing goes back to: once that is read, nothing of the failed verdict can
# still come.
m=$(mark)
xdotool key Return
expect_said "the result window left after a failed verdict" "$m" "$answer_prompt entry abc."
expect_said_once "a failed verdict: the error box" "$box" "$dismissed" "is not a valid integer value"
expect_unsaid "a failed verdict, and after it" "$box" "BRAVISSIMO" "ATTENZIONE" "$right" "ed il resto"
expect_unsaid "after a failed verdict" "$dismissed" "is not a valid"
echo "PASS"
