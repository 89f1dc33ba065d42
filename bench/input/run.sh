#!/usr/bin/env bash
# Huge input on a private Xvfb: 1 MiB pasted into the first operand (digits;
# letters, digits and blanks) and into the answer, then "VAI", each case in a
# fresh process; first with no accessibility bus, then with one as a screen
# reader's desktop has it. Builds what it needs (Release, in build/bench).
#   bench/input/run.sh [CHARACTERS]
# CASES="answer ..." runs only those cases; the default runs all three.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/common.sh"

BENCH_PACKAGES=(xvfb xauth dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi)
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALCOLO_BENCH=ON \
    -DCALCOLO_TESTS=OFF >/dev/null
cmake --build "$build" --target input_bench >/dev/null
bench="$build/bench/input/input_bench"
length=${1:-1048576}

source "$root/tests/smoke/x-session.sh"
start_x 1024x768x24

# A session bus of our own, so that nothing reaches the caller's desktop and
# no bus is started on demand; its own files stay in the scratch folder.
export HOME="$workdir/home" XDG_RUNTIME_DIR="$workdir/runtime" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$workdir/bus"
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$workdir/bus")
pids+=("$(sed -n 2p "$workdir/bus")")
export DBUS_SESSION_BUS_ADDRESS

run_cases() {
    local which
    for which in ${CASES:-operand-digits operand-mixed answer}; do
        "$bench" "$which" "$length" 2>>"$workdir/bench.log" ||
            echo "$which: failed: $(tail -n 3 "$workdir/bench.log")"
    done
}

echo "== no accessibility bus"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
run_cases

echo "== accessibility bus active"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$workdir/at-spi.log" 2>&1 &
pids+=($!)
sleep 1
# A stand-in for the screen reader, listening for what a reader listens for.
/usr/bin/python3 "$root/bench/input/listener.py" >"$workdir/listener.log" 2>&1 &
pids+=($!)
wait_until 20 grep -q listening "$workdir/listener.log" ||
    fail "the listener did not start: $(cat "$workdir/listener.log")"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
run_cases
