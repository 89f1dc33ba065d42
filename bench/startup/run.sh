#!/usr/bin/env bash
# Start-up, peak memory, idle cost and responsiveness of the drill against a
# bare Qt Widgets program, on a private Xvfb. Builds what it needs (Release,
# in build/bench), then runs; any arguments go to startup_bench:
#   bench/startup/run.sh [--runs N] [--clicks N] [--idle-seconds N] [--startup-only]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/common.sh"

# The X server, and the X extensions the observer uses; bench/core needs Google Benchmark.
BENCH_PACKAGES=(xvfb xauth libx11-dev libxdamage-dev libxtst-dev libbenchmark-dev)
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALCOLO_BENCH=ON \
    -DCALCOLO_TESTS=OFF >/dev/null
cmake --build "$build" --target calcolo-mentale calcolo-baseline startup_bench

source "$root/tests/smoke/x-session.sh"
start_x 1024x768x24
"$build/bench/startup/startup_bench" "$build/calcolo-mentale" \
    "$build/bench/startup/calcolo-baseline" "$@"
